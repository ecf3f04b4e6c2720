#include "features/auth/presentation/hero_panel.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/flow_layout.h"
#include "core/ui/labels.h"
#include "core/ui/rule.h"
#include "features/auth/presentation/capability.h"
#include "features/auth/presentation/company_identity_badge.h"
#include "features/auth/presentation/hero_title.h"
#include "features/auth/presentation/login_sizes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {
namespace {

constexpr int indent = HeroTitle::glowPadding;
constexpr int accentRuleLength = 44;
constexpr TextStyle welcomeStyle{15, QFont::DemiBold, 6};
constexpr TextStyle mottoStyle{12, QFont::DemiBold, 3.2};

struct CapabilityText {
    Icon icon;
    const char* title;
    const char* subtitle;
};

constexpr CapabilityText capabilityTexts[] = {
    {Icon::queryStats, "Business", "Intelligence"},
    {Icon::settingsSuggest, "Process", "Automation"},
    {Icon::groups, "Team", "Collaboration"},
    {Icon::shield, "Enterprise", "Security"},
};

} // namespace

HeroPanel::HeroPanel(const LoginSizes& sizes, QWidget* parent)
    : QWidget(parent),
      column_(new QVBoxLayout(this)),
      title_(new HeroTitle(sizes.heroTitlePixelSize, this)),
      promise_(nullptr),
      capabilities_(new FlowLayout(14, 16)),
      badge_(new CompanyIdentityBadge(this))
{
    setObjectName(QStringLiteral("heroPanel"));
    setMaximumWidth(maximumContentWidth + indent);
    column_->setContentsMargins(0, 0, 0, 0);

    QLabel* welcome = makeLabel(QStringLiteral("WELCOME TO"), welcomeStyle.font(), Theme::lightGold, this);
    welcome->setContentsMargins(indent, 0, 0, 0);
    promise_ = makeLabel(QStringLiteral("Smarter People. Stronger Organizations."), QFont(), Theme::nearWhite, this);
    promise_->setWordWrap(true);
    promise_->setContentsMargins(indent, 0, 0, 0);

    auto* motto = new QHBoxLayout;
    motto->setContentsMargins(indent, 0, 0, 0);
    motto->setSpacing(14);
    auto* accent = new Rule(Qt::Horizontal, Theme::gold, 2, this);
    accent->setFixedWidth(accentRuleLength);
    motto->addWidget(accent, 0, Qt::AlignVCenter);
    QLabel* mottoText = makeLabel(QStringLiteral("INTELLIGENCE TURNS VISION INTO REALITY"), mottoStyle.font(),
                                  Theme::gold, this);
    mottoText->setWordWrap(true);
    motto->addWidget(mottoText, 1);

    capabilities_->setContentsMargins(indent, 0, 0, 0);
    for (const CapabilityText& text : capabilityTexts)
        capabilities_->addWidget(new Capability(text.icon, QString::fromUtf8(text.title),
                                                QString::fromUtf8(text.subtitle), this));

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
