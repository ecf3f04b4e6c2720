#include "features/auth/presentation/screen/mobile_login_layout.h"

#include "core/ui/widgets/see_through_scroll_area.h"
#include "features/auth/presentation/brand/breathing_gold_frame.h"
#include "features/auth/presentation/brand/luxury_footer.h"
#include "features/auth/presentation/brand/mobile_brand.h"
#include "features/auth/presentation/card/luxury_login_card.h"
#include "features/auth/presentation/hero/company_identity_badge.h"
#include "features/auth/presentation/login_reveal.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/login_style.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {
MobileLoginLayout::MobileLoginLayout(LoginState* state, FrostedBackdrop* backdrop, const LoginStyle& st,
                                     QWidget* parent)
    : QWidget(parent),
      state_(state),
      header_(new CompactCompanyHeader(st.companyBadge)),
      card_(new LuxuryLoginCard(state, backdrop, st.card))
{
    // The same side margin as the card's frame, so every item lines up with the card.
    const int sideMargin = st.frame.margin;
    const MobilePageStyle& mobile = st.mobilePage;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // The card's frame makes its own side margin; the other items take theirs.
    column->setContentsMargins(0, mobile.marginTop, 0, mobile.marginBottom);
    column->setSpacing(mobile.spacing);
    auto* brand = new MobileBrand(mobile.brand);
    for (QWidget* item : {static_cast<QWidget*>(brand), static_cast<QWidget*>(header_)})
        item->setContentsMargins(sideMargin, 0, sideMargin, 0);
    column->addWidget(brand);
    column->addWidget(header_);
    auto* frame = new BreathingGoldFrame(st.frame, card_->cornerRadius(), card_);
    column->addWidget(frame);
    auto* footer = new LuxuryFooter(LuxuryFooter::Form::column, st.footer);
    footer->setContentsMargins(sideMargin, 0, sideMargin, 0);
    column->addWidget(footer);
    column->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QScrollArea* scroll = makeSeeThroughScrollArea(page, this);
    // Tab goes from control to control; the page scrolls to the one in focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);
    refresh();

    // The company header stays in view from the first frame.
    const AnimationController& cinematic = state->cinematicController();
    const RevealStyle& reveal = st.reveal;
    revealRegion(brand, cinematic, reveal, &LoginReveal::brand, reveal.mobileBrand);
    revealRegion(frame, cinematic, reveal, &LoginReveal::login, reveal.mobileCard);
    revealRegion(footer, cinematic, reveal, &LoginReveal::footer, reveal.footer);
}

void MobileLoginLayout::refresh()
{
    header_->setIdentity(state_->company(), state_->isVerifyingCompany());
    card_->refresh();
}

} // namespace corvane
