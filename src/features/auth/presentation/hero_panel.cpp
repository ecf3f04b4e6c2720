#include "features/auth/presentation/hero_panel.h"

#include "features/auth/presentation/capability.h"
#include "features/auth/presentation/company_identity_badge.h"
#include "features/auth/presentation/flow_layout.h"
#include "features/auth/presentation/hero_title.h"
#include "features/auth/presentation/login_look.h"
#include "features/auth/presentation/login_sizes.h"
#include "features/auth/presentation/rule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {
namespace {

constexpr int indent = HeroTitle::glowPadding;
constexpr int accentRuleLength = 44;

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

HeroPanel::HeroPanel(bool compact, QWidget* parent)
    : QWidget(parent),
      column_(new QVBoxLayout(this)),
      title_(new HeroTitle(loginSizes(compact).heroTitlePixelSize, this)),
      promise_(nullptr),
      capabilities_(new FlowLayout(14, 16)),
      badge_(new CompanyIdentityBadge(this))
{
    const LoginColors& colors = loginColors();
    setObjectName(QStringLiteral("heroPanel"));
    setMaximumWidth(maximumContentWidth + indent);
    column_->setContentsMargins(0, 0, 0, 0);

    QLabel* welcome = makeLoginLabel(QStringLiteral("WELCOME TO"), loginFont(15, QFont::DemiBold, 6), colors.lightGold,
                                     this);
    welcome->setContentsMargins(indent, 0, 0, 0);
    promise_ = makeLoginLabel(QStringLiteral("Smarter People. Stronger Organizations."), QFont(), colors.nearWhite, this);
    promise_->setWordWrap(true);
    promise_->setContentsMargins(indent, 0, 0, 0);

    auto* motto = new QHBoxLayout;
    motto->setContentsMargins(indent, 0, 0, 0);
    motto->setSpacing(14);
    auto* accent = new Rule(Qt::Horizontal, colors.gold, 2, this);
    accent->setFixedWidth(accentRuleLength);
    motto->addWidget(accent, 0, Qt::AlignVCenter);
    QLabel* mottoText = makeLoginLabel(QStringLiteral("INTELLIGENCE TURNS VISION INTO REALITY"),
                                       loginFont(12, QFont::DemiBold, 3.2), colors.gold, this);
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
    setCompact(compact);
}

void HeroPanel::setCompact(bool compact)
{
    const LoginSizes& sizes = loginSizes(compact);
    column_->setSpacing(sizes.heroSpacing);
    title_->setPixelSize(sizes.heroTitlePixelSize);
    promise_->setFont(loginFont(sizes.heroSubtitlePixelSize, QFont::Light, 0.3));
}

void HeroPanel::setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany)
{
    badge_->setIdentity(company, isVerifyingCompany);
}

} // namespace corvane
