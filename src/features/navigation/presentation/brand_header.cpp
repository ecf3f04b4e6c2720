#include "features/navigation/presentation/brand_header.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"
#include "features/navigation/presentation/monogram_box.h"
#include "features/navigation/presentation/navigation_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

BrandHeader::BrandHeader(QWidget* parent) : QWidget(parent)
{
    const NavigationStyle& navigation = navigationStyle();
    const BrandHeaderStyle& style = navigation.brandHeader;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(style.margins);
    row->setSpacing(style.spacing);
    row->addWidget(new MonogramBox(navigation.monogram, this));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(style.lineSpacing);
    lines->addStretch(1);
    lines->addWidget(makeLabel(QStringLiteral("CORVANE ONE"), style.name.font(), Theme::nearWhite, this));
    lines->addWidget(makeLabel(QStringLiteral("ENTERPRISE PLATFORM"), style.caption.font(), Theme::gold, this));
    lines->addStretch(1);
    row->addLayout(lines, 1);
}

} // namespace corvane
