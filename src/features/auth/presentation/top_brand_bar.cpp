#include "features/auth/presentation/top_brand_bar.h"

#include "features/auth/presentation/elided_label.h"
#include "features/auth/presentation/login_look.h"
#include "features/auth/presentation/login_sizes.h"
#include "features/auth/presentation/official_logo.h"
#include "features/auth/presentation/rule.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvane {
namespace {

// Positions in the row: logo, rule, names, free space, tagline.
constexpr int namesIndex = 2;
constexpr int freeSpaceIndex = 3;

ElidedLabel* makeElided(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new ElidedLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setLabelColor(label, color);
    return label;
}

} // namespace

TopBrandBar::TopBrandBar(bool compact, QWidget* parent)
    : QWidget(parent),
      row_(new QHBoxLayout(this)),
      logo_(new OfficialLogo(loginSizes(compact).brandLogoEdge, this)),
      name_(nullptr),
      tagline_(nullptr)
{
    const LoginColors& colors = loginColors();
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    row_->addWidget(logo_);

    auto* rule = new Rule(Qt::Vertical, colors.rule, 1, this);
    rule->setFixedHeight(44);
    auto* ruleBox = new QHBoxLayout;
    ruleBox->setContentsMargins(0, 0, 20, 0);
    ruleBox->addWidget(rule, 0, Qt::AlignVCenter);
    row_->addLayout(ruleBox);

    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    names->addStretch(1);
    name_ = makeElided(QStringLiteral("CORVANE ONE"), QFont(), colors.nearWhite, this);
    names->addWidget(name_);
    names->addWidget(makeElided(QStringLiteral("ENTERPRISE INTELLIGENCE PLATFORM"), loginFont(10.5, QFont::DemiBold, 2),
                                colors.gold, this));
    names->addStretch(1);
    row_->addLayout(names);
    row_->addStretch();

    tagline_ = makeLoginLabel(QStringLiteral("PEOPLE  |  PROCESS  |  INTELLIGENCE  |  A BRIGHTER TOMORROW"),
                              loginFont(11, QFont::Normal, 1.2), colors.coolGrey, this);
    tagline_->setObjectName(QStringLiteral("brandTagline"));
    row_->addWidget(tagline_, 0, Qt::AlignVCenter);
    setCompact(compact);
}

void TopBrandBar::setCompact(bool compact)
{
    const LoginSizes& sizes = loginSizes(compact);
    logo_->setEdge(sizes.brandLogoEdge);
    name_->setFont(loginFont(sizes.brandNamePixelSize, QFont::Bold, 5));
    tagline_->setVisible(sizes.brandTagline);
    // Regular: the names may take half of the free width, the empty half keeps the tagline apart.
    row_->setStretch(namesIndex, 1);
    row_->setStretch(freeSpaceIndex, sizes.brandTagline ? 1 : 0);
}

} // namespace corvane
