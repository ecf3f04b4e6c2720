/*
 * Builds the wide login page once, as a column of three rows, and keeps measures apart from
 * widgets: setStyle sets margins, spacing and the card's limits, while refresh carries the login
 * state to the hero and the card. The constructor runs both itself before it ties the regions to
 * the entrance. Later, setStyle can switch between styles on the living widgets, so the card and
 * its fields survive the change.
 */
#include "features/auth/presentation/screen/desktop_login_layout.h"

#include "core/ui/widgets/see_through_scroll_area.h"
#include "features/auth/presentation/brand/breathing_gold_frame.h"
#include "features/auth/presentation/brand/luxury_footer.h"
#include "features/auth/presentation/brand/top_brand_bar.h"
#include "features/auth/presentation/card/luxury_login_card.h"
#include "features/auth/presentation/hero/hero_panel.h"
#include "features/auth/presentation/login_reveal.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/login_style.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {
// Members are initialised in the order the header declares them. The frame reads the card's corner
// radius and takes the card in, so card_ has to stay declared before frame_.
DesktopLoginLayout::DesktopLoginLayout(LoginState* state, FrostedBackdrop* backdrop, const LoginStyle& st,
                                       QWidget* parent)
    : QWidget(parent),
      state_(state),
      column_(new QVBoxLayout(this)),
      brandRow_(new QHBoxLayout),
      mainRow_(new QHBoxLayout),
      footerRow_(new QHBoxLayout),
      brandBar_(new TopBrandBar(st.brandBar, this)),
      hero_(new HeroPanel(st.hero, st.companyBadge, this)),
      cardRegion_(nullptr),
      card_(new LuxuryLoginCard(state, backdrop, st.card)),
      frame_(new BreathingGoldFrame(st.frame, card_->cornerRadius(), card_))
{
    brandRow_->addWidget(brandBar_);
    column_->addLayout(brandRow_);

    auto* regionContent = new QWidget;
    auto* regionColumn = new QVBoxLayout(regionContent);
    regionColumn->setContentsMargins(0, 0, 0, 0);
    // Equal stretches above and below centre the card. They shrink to nothing as the region gets
    // lower, and from there on the region scrolls.
    regionColumn->addStretch(1);
    regionColumn->addWidget(frame_, 0, Qt::AlignRight);
    regionColumn->addStretch(1);
    cardRegion_ = makeSeeThroughScrollArea(regionContent, this);
    // Tab goes from control to control; the region scrolls to the one in focus.
    cardRegion_->setFocusPolicy(Qt::NoFocus);
    mainRow_->addWidget(hero_, st.desktopPage.heroShares);
    mainRow_->addWidget(cardRegion_, st.desktopPage.cardShares);
    // Only this row has a stretch factor, so it takes the height the others leave and the footer
    // stays at the bottom.
    column_->addLayout(mainRow_, 1);

    auto* footer = new LuxuryFooter(LuxuryFooter::Form::row, st.footer, this);
    footerRow_->addWidget(footer);
    column_->addLayout(footerRow_);
    // Comes after the rows are filled because setStyle reaches through cardRegion_, which is null
    // until the scroll area is made.
    setStyle(st);
    refresh();

    const AnimationController& cinematic = state->cinematicController();
    const RevealStyle& reveal = st.reveal;
    revealRegion(brandBar_, cinematic, reveal, &LoginReveal::brand, reveal.topBrandBar);
    revealRegion(hero_, cinematic, reveal, &LoginReveal::hero, reveal.heroPanel);
    revealRegion(frame_, cinematic, reveal, &LoginReveal::login, reveal.desktopCard);
    revealRegion(footer, cinematic, reveal, &LoginReveal::footer, reveal.footer);
}

void DesktopLoginLayout::setStyle(const LoginStyle& st)
{
    const DesktopPageStyle& page = st.desktopPage;
    const int margin = page.marginHorizontal;
    column_->setContentsMargins(0, page.marginTop, 0, page.marginBottom);
    column_->setSpacing(page.spacing);
    // The logo's glow, the hero title's glow and the card's frame reach into the page margin, so
    // that the logo, the text and the card themselves line up with the footer.
    brandRow_->setContentsMargins(margin - st.brandBar.logo.glowMargin, 0, margin, 0);
    // With a margin of 64, a title glow of 24 and a frame margin of 20, the row is inset by 40 and
    // 44; glow and frame make up the rest, so text and card both stand at 64.
    mainRow_->setContentsMargins(margin - st.hero.title.glowPadding, 0, margin - st.frame.margin, 0);
    mainRow_->setSpacing(page.heroGap);
    footerRow_->setContentsMargins(margin, 0, margin, 0);

    brandBar_->setStyle(st.brandBar);
    hero_->setStyle(st.hero);
    card_->setStyle(st.card);
    card_->setMaximumWidth(st.card.maxWidth);
    // The radius is read back from the card, so the card must have taken the new style first.
    frame_->setCornerRadius(card_->cornerRadius());
    // A scroll area would otherwise give up width the card cannot do without.
    cardRegion_->setMinimumWidth(frame_->minimumSizeHint().width());
}

void DesktopLoginLayout::refresh()
{
    // The hero is handed its values on each call; the card got the state itself when it was built.
    hero_->setIdentity(state_->company(), state_->isVerifyingCompany());
    card_->refresh();
}

} // namespace corvane
