#include "features/dashboard/presentation/platform_footer.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

PlatformFooter::PlatformFooter(const PlatformFooterStyle& style, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, style.verticalPadding, 0, style.verticalPadding);
    QLabel* line = makeLabel(footerText(), style.text.font(), Theme::mutedGrey, this);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    column->addWidget(line);
}

} // namespace corvane
