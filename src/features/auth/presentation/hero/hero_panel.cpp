#include "features/auth/presentation/hero/hero_panel.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/rule.h"
#include "features/auth/presentation/hero/capability.h"
#include "features/auth/presentation/hero/company_identity_badge.h"
#include "features/auth/presentation/hero/hero_title.h"
#include "features/auth/presentation/login_sizes.h"
#include "features/auth/presentation/login_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <chrono>

namespace corvane {
namespace {
using namespace std::chrono_literals;

constexpr int indent = HeroTitle::glowPadding;
constexpr int accentRuleLength = 44;
constexpr TextStyle welcomeStyle{15, QFont::DemiBold, 6};
constexpr TextStyle mottoStyle{12, QFont::DemiBold, 3.2};

// Between two chips' columns.
constexpr int capabilityGap = 14;

// The symbols of the capability chips, beside their words in LoginTexts.
constexpr Icon capabilityIcons[] = {Icon::queryStats, Icon::settingsSuggest, Icon::groups, Icon::shield};
static_assert(std::size(capabilityIcons) == std::size(LoginTexts::capabilities));
// From the panel's making until the first chip comes in; the others follow one by one, while the
// panel is revealed.
constexpr std::chrono::milliseconds firstCapabilityDelay = 1500ms;
constexpr std::chrono::milliseconds capabilityStagger = 250ms;

} // namespace

HeroPanel::HeroPanel(const LoginSizes& sizes, QWidget* parent)
    : QWidget(parent),
      column_(new QVBoxLayout(this)),
      title_(new HeroTitle(sizes.heroTitlePixelSize, this)),
      promise_(nullptr),
      // Each chip carries room for its glow on its left; the gap and the indent give it back.
      capabilities_(new FlowLayout(capabilityGap - Capability::glowRoom, 16)),
      badge_(new CompanyIdentityBadge(this))
{
    setObjectName(QStringLiteral("heroPanel"));
    setMaximumWidth(maximumContentWidth + indent);
    column_->setContentsMargins(0, 0, 0, 0);

    QLabel* welcome = makeLabel(QString::fromUtf8(LoginTexts::welcome), welcomeStyle.font(), Theme::lightGold, this);
    welcome->setContentsMargins(indent, 0, 0, 0);
    promise_ = makeLabel(QString::fromUtf8(LoginTexts::promise), QFont(), Theme::nearWhite, this);
    promise_->setWordWrap(true);
    promise_->setContentsMargins(indent, 0, 0, 0);

    auto* motto = new QHBoxLayout;
    motto->setContentsMargins(indent, 0, 0, 0);
    motto->setSpacing(14);
    auto* accent = new Rule(Qt::Horizontal, Theme::gold, 2, this);
    accent->setFixedWidth(accentRuleLength);
    motto->addWidget(accent, 0, Qt::AlignVCenter);
    QLabel* mottoText = makeLabel(QString::fromUtf8(LoginTexts::motto), mottoStyle.font(),
                                  Theme::gold, this);
    mottoText->setWordWrap(true);
    motto->addWidget(mottoText, 1);

    capabilities_->setContentsMargins(indent - Capability::glowRoom, 0, 0, 0);
    for (std::size_t i = 0; i < std::size(capabilityIcons); ++i) {
        const LoginTexts::TwoLines& text = LoginTexts::capabilities[i];
        capabilities_->addWidget(new Capability(capabilityIcons[i], QString::fromUtf8(text.first),
                                                QString::fromUtf8(text.second),
                                                firstCapabilityDelay + capabilityStagger * static_cast<int>(i), this));
    }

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
    setSizes(sizes);
}

void HeroPanel::setSizes(const LoginSizes& sizes)
{
    column_->setSpacing(sizes.heroSpacing);
    title_->setPixelSize(sizes.heroTitlePixelSize);
    promise_->setFont(sizes.heroSubtitle.font());
}

void HeroPanel::setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany)
{
    badge_->setIdentity(company, isVerifyingCompany);
}

} // namespace corvane
