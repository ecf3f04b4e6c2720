#include "features/dashboard/presentation/dashboard_loading.h"

#include "core/theme/theme_palette.h"
#include "core/ui/widgets/spinner.h"

#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int spinnerDiameter = 40;
} // namespace

DashboardLoading::DashboardLoading(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Loading dashboard"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new Spinner(spinnerDiameter, Theme::gold, this), 0, Qt::AlignCenter);
}

} // namespace corvane
