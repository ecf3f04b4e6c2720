/*
 * Builds the hero column once, in the constructor, between two equal stretches that centre it
 * vertically. A later setStyle() changes the column's spacing, the title's style and the promise's
 * font; the indent, the chips and the other fonts keep what the constructor gave them.
 * setIdentity() hands the company on to the badge, which shows or hides itself.
 */
#include "features/auth/presentation/hero/hero_panel.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/rule.h"
#include "features/auth/presentation/hero/capability.h"
#include "features/auth/presentation/hero/company_identity_badge.h"
#include "features/auth/presentation/hero/hero_title.h"
#include "features/auth/presentation/login_style.h"
#include "features/auth/presentation/login_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <chrono>

namespace corvane {
namespace {

// The symbols of the capability chips, beside their words in LoginTexts.
constexpr Icon capabilityIcons[] = {Icon::queryStats, Icon::settingsSuggest, Icon::groups, Icon::shield};
// Icons and words are paired by index. This catches a differing count but not a differing order,
// so reorder both lists together.
static_assert(std::size(capabilityIcons) == std::size(LoginTexts::capabilities));

} // namespace

// Both styles must outlive the panel: the title, the chips and the badge keep referring to them.
HeroPanel::HeroPanel(const HeroStyle& st, const CompanyBadgeStyle& badge, QWidget* parent)
    : QWidget(parent),
      column_(new QVBoxLayout(this)),
      title_(new HeroTitle(st.title, this)),
      promise_(nullptr),
      // Each chip carries room for its glow on its left; the gap and the indent give it back.
      capabilities_(new FlowLayout(st.capabilityGap - st.capability.glowRoom, st.capabilityRowGap)),
      badge_(new CompanyIdentityBadge(badge, this))
{
    // Items other than the title line up with its text, inside its glow.
    const int indent = st.title.glowPadding;
    setObjectName(QStringLiteral("heroPanel"));
    // The indent is added so that the text itself still gets the full content width: 600 with an
    // indent of 24 makes 624.
    setMaximumWidth(st.maximumContentWidth + indent);
    column_->setContentsMargins(0, 0, 0, 0);

    QLabel* welcome = makeLabel(QString::fromUtf8(LoginTexts::welcome), st.welcome.font(), Theme::lightGold, this);
    welcome->setContentsMargins(indent, 0, 0, 0);
    // The default font is a placeholder until setStyle() at the end of the constructor sets the
    // real one.
    promise_ = makeLabel(QString::fromUtf8(LoginTexts::promise), QFont(), Theme::nearWhite, this);
    promise_->setWordWrap(true);
    promise_->setContentsMargins(indent, 0, 0, 0);

    auto* motto = new QHBoxLayout;
    motto->setContentsMargins(indent, 0, 0, 0);
    motto->setSpacing(st.mottoSpacing);
    auto* accent = new Rule(Qt::Horizontal, Theme::gold, st.accentRuleThickness, this);
    accent->setFixedWidth(st.accentRuleLength);
    motto->addWidget(accent, 0, Qt::AlignVCenter);
    QLabel* mottoText = makeLabel(QString::fromUtf8(LoginTexts::motto), st.motto.font(),
                                  Theme::gold, this);
    mottoText->setWordWrap(true);
    // The stretch gives the text the rest of the row beside the fixed accent, and it wraps within
    // that.
    motto->addWidget(mottoText, 1);

    // With an indent of 40 and a glow room of 24 the chips start at 16, and their tiles at 16 + 24
    // = 40, in line with the text.
    capabilities_->setContentsMargins(indent - st.capability.glowRoom, 0, 0, 0);
    // The chips come in one after another: a first delay of 400 ms and a stagger of 100 ms would
    // bring the fourth in at 700 ms.
    for (std::size_t i = 0; i < std::size(capabilityIcons); ++i) {
        const LoginTexts::TwoLines& text = LoginTexts::capabilities[i];
        capabilities_->addWidget(new Capability(st.capability, capabilityIcons[i], QString::fromUtf8(text.first),
                                                QString::fromUtf8(text.second),
                                                st.firstCapabilityDelay + st.capabilityStagger * static_cast<int>(i),
                                                this));
    }

    // The badge's own margins are its padding inside the frame, so the indent comes from a row
    // around it. The left alignment keeps the frame from stretching across the column.
    auto* badgeRow = new QHBoxLayout;
    badgeRow->setContentsMargins(indent, 0, 0, 0);
    badgeRow->addWidget(badge_, 0, Qt::AlignLeft);

    column_->addStretch(1);
    column_->addWidget(welcome);
    column_->addWidget(title_);
    column_->addWidget(promise_);
    column_->addLayout(motto);
    column_->addLayout(capabilities_);
    column_->addLayout(badgeRow);
    column_->addStretch(1);
    setStyle(st);
}

void HeroPanel::setStyle(const HeroStyle& st)
{
    column_->setSpacing(st.spacing);
    // The title keeps the address of this style, so a style passed here must live until the next
    // one replaces it.
    title_->setStyle(st.title);
    promise_->setFont(st.subtitle.font());
}

void HeroPanel::setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany)
{
    badge_->setIdentity(company, isVerifyingCompany);
}

} // namespace corvane
