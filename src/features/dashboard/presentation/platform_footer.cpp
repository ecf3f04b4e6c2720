#include "features/dashboard/presentation/platform_footer.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr TextStyle footerStyle{12, QFont::Medium, 1.2};
constexpr int verticalPadding = 6;
} // namespace

PlatformFooter::PlatformFooter(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    QLabel* line = makeLabel(footerText(), footerStyle.font(), Theme::mutedGrey, this);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    column->addWidget(line);
}

} // namespace corvane
