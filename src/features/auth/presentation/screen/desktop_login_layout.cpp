#include "features/auth/presentation/screen/desktop_login_layout.h"

#include "core/ui/widgets/see_through_scroll_area.h"
#include "features/auth/presentation/brand/breathing_gold_frame.h"
#include "features/auth/presentation/brand/luxury_footer.h"
#include "features/auth/presentation/brand/official_logo.h"
#include "features/auth/presentation/brand/top_brand_bar.h"
#include "features/auth/presentation/card/luxury_login_card.h"
#include "features/auth/presentation/hero/hero_panel.h"
#include "features/auth/presentation/hero/hero_title.h"
#include "features/auth/presentation/login_reveal.h"
#include "features/auth/presentation/login_sizes.h"
#include "features/auth/presentation/login_state.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {
namespace {

constexpr int heroShares = 11;
constexpr int cardShares = 8;

} // namespace

DesktopLoginLayout::DesktopLoginLayout(LoginState* state, FrostedBackdrop* backdrop, const LoginSizes& sizes,
                                       QWidget* parent)
    : QWidget(parent),
      state_(state),
      column_(new QVBoxLayout(this)),
      brandRow_(new QHBoxLayout),
      mainRow_(new QHBoxLayout),
      footerRow_(new QHBoxLayout),
      brandBar_(new TopBrandBar(sizes, this)),
      hero_(new HeroPanel(sizes, this)),
      cardRegion_(nullptr),
      card_(new LuxuryLoginCard(state, backdrop, sizes)),
      frame_(new BreathingGoldFrame(card_->cornerRadius(), card_))
{
    brandRow_->addWidget(brandBar_);
    column_->addLayout(brandRow_);

    auto* regionContent = new QWidget;
    auto* regionColumn = new QVBoxLayout(regionContent);
    regionColumn->setContentsMargins(0, 0, 0, 0);
    regionColumn->addStretch(1);
    regionColumn->addWidget(frame_, 0, Qt::AlignRight);
    regionColumn->addStretch(1);
    cardRegion_ = makeSeeThroughScrollArea(regionContent, this);
    // Tab goes from control to control; the region scrolls to the one in focus.
    cardRegion_->setFocusPolicy(Qt::NoFocus);
    mainRow_->addWidget(hero_, heroShares);
    mainRow_->addWidget(cardRegion_, cardShares);
    column_->addLayout(mainRow_, 1);

    auto* footer = new LuxuryFooter(LuxuryFooter::Form::row, this);
    footerRow_->addWidget(footer);
    column_->addLayout(footerRow_);
    setSizes(sizes);
    refresh();

    const AnimationController& cinematic = state->cinematicController();
    revealRegion(brandBar_, cinematic, &LoginReveal::brand, RevealStarts::topBrandBar);
    revealRegion(hero_, cinematic, &LoginReveal::hero, RevealStarts::heroPanel);
    revealRegion(frame_, cinematic, &LoginReveal::login, RevealStarts::desktopCard);
    revealRegion(footer, cinematic, &LoginReveal::footer, RevealStarts::footer);
}

void DesktopLoginLayout::setSizes(const LoginSizes& sizes)
{
    const int margin = sizes.pageMarginHorizontal;
    column_->setContentsMargins(0, sizes.pageMarginTop, 0, sizes.pageMarginBottom);
    column_->setSpacing(sizes.pageSpacing);
    // The logo's glow, the hero title's glow and the card's frame reach into the page margin, so
    // that the logo, the text and the card themselves line up with the footer.
    brandRow_->setContentsMargins(margin - OfficialLogo::glowMargin, 0, margin, 0);
    mainRow_->setContentsMargins(margin - HeroTitle::glowPadding, 0, margin - BreathingGoldFrame::margin, 0);
    mainRow_->setSpacing(sizes.heroGap);
    footerRow_->setContentsMargins(margin, 0, margin, 0);

    brandBar_->setSizes(sizes);
    hero_->setSizes(sizes);
    card_->setSizes(sizes);
    card_->setMaximumWidth(sizes.cardMaxWidth);
    frame_->setCornerRadius(card_->cornerRadius());
    // A scroll area would otherwise give up width the card cannot do without.
    cardRegion_->setMinimumWidth(frame_->minimumSizeHint().width());
}

void DesktopLoginLayout::refresh()
{
    hero_->setIdentity(state_->company(), state_->isVerifyingCompany());
    card_->refresh();
}

} // namespace corvane
