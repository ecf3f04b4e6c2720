#include "features/navigation/presentation/brand_header.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"
#include "features/navigation/presentation/monogram_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int monogramEdge = 44;
constexpr TextStyle nameStyle{16, QFont::Bold, 1.6};
constexpr TextStyle captionStyle{10, QFont::DemiBold, 2.2};
} // namespace

BrandHeader::BrandHeader(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 24, 20, 20);
    row->setSpacing(14);
    row->addWidget(new MonogramBox(monogramEdge, this));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);
    lines->addStretch(1);
    lines->addWidget(makeLabel(QStringLiteral("CORVANE ONE"), nameStyle.font(), Theme::nearWhite, this));
    lines->addWidget(makeLabel(QStringLiteral("ENTERPRISE PLATFORM"), captionStyle.font(), Theme::gold, this));
    lines->addStretch(1);
    row->addLayout(lines, 1);
}

} // namespace corvane
