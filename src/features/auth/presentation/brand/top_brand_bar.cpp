/*
 * Builds one horizontal row (logo, thin rule, two stacked name lines, free space, tagline) and
 * shares out its width by layout stretch. The constructor creates the items once and in a fixed
 * order, then hands over to setStyle, which later calls use to restyle the same widgets. The
 * stretches are addressed by position, so the order of the row and the index constants belong
 * together.
 */
#include "features/auth/presentation/brand/top_brand_bar.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/rule.h"
#include "features/auth/presentation/brand/official_logo.h"
#include "features/auth/presentation/login_style.h"
#include "features/auth/presentation/login_texts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvane {
namespace {

// Positions in the row: logo, rule, names, free space, tagline.
constexpr int namesIndex = 2;
// Counts layout items, not widgets: the logo is 0, the rule's box 1, the names' column 2, this
// stretch 3 and the tagline 4. Adding an item before it shifts both constants.
constexpr int freeSpaceIndex = 3;

} // namespace

TopBrandBar::TopBrandBar(const BrandBarStyle& st, QWidget* parent)
    : QWidget(parent),
      row_(new QHBoxLayout(this)),
      logo_(new OfficialLogo(st.logo, this)),
      name_(nullptr),
      tagline_(nullptr)
{
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    row_->addWidget(logo_);

    auto* rule = new Rule(Qt::Vertical, Theme::rule, 1, this);
    rule->setFixedHeight(st.ruleHeight);
    // The row's own spacing is 0, so this box's right margin alone sets the gap between rule and
    // names.
    auto* ruleBox = new QHBoxLayout;
    ruleBox->setContentsMargins(0, 0, st.ruleGap, 0);
    ruleBox->addWidget(rule, 0, Qt::AlignVCenter);
    row_->addLayout(ruleBox);

    auto* names = new QVBoxLayout;
    names->setSpacing(st.namesSpacing);
    names->addStretch(1);
    // The empty font is a placeholder until setStyle sets the real one below.
    name_ = makeLabel<ElidedLabel>(QString::fromUtf8(LoginTexts::productName), QFont(), Theme::nearWhite, this);
    names->addWidget(name_);
    names->addWidget(makeLabel<ElidedLabel>(QString::fromUtf8(LoginTexts::platformLine), st.platform.font(),
                                            Theme::gold, this));
    names->addStretch(1);
    row_->addLayout(names);
    row_->addStretch();

    tagline_ = makeLabel(QString::fromUtf8(LoginTexts::tagline),
                         st.tagline.font(), Theme::coolGrey, this);
    tagline_->setObjectName(QStringLiteral("brandTagline"));
    row_->addWidget(tagline_, 0, Qt::AlignVCenter);
    // Has to come last: it dereferences name_ and tagline_, which are null until created above,
    // and sets stretches on items that must already be in the row.
    setStyle(st);
}

void TopBrandBar::setStyle(const BrandBarStyle& st)
{
    logo_->setStyle(st.logo);
    name_->setFont(st.name.font());
    tagline_->setVisible(st.showsTagline);
    // Regular: the names may take half of the free width, the empty half keeps the tagline apart.
    row_->setStretch(namesIndex, 1);
    // With the tagline, 400 pixels to share out go 200 to the names and 200 to the gap; without it
    // the stretches are 1 and 0 and the names get all 400.
    row_->setStretch(freeSpaceIndex, st.showsTagline ? 1 : 0);
}

} // namespace corvane
