#include "features/dashboard/presentation/dashboard_loading.h"

#include "core/theme/theme_palette.h"
#include "core/ui/widgets/spinner.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QVBoxLayout>

namespace corvane {

DashboardLoading::DashboardLoading(const DashboardLoadingStyle& style, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QString::fromUtf8(DashboardWords::loading));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new Spinner(style.spinnerDiameter, Theme::gold, this), 0, Qt::AlignCenter);
}

} // namespace corvane
