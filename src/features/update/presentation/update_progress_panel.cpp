#include "features/update/presentation/update_progress_panel.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/labels.h"
#include "core/ui/linear_progress_bar.h"
#include "core/ui/spinner.h"
#include "core/ui/wrapping_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int spinnerDiameter = 16;
const QString preparing = QStringLiteral("Preparing update...");
} // namespace

UpdateProgressPanel::UpdateProgressPanel(QWidget* parent)
    : QWidget(parent),
      spinner_(new Spinner(spinnerDiameter, Theme::gold, this)),
      message_(makeLabel<WrappingLabel>(preparing, TextStyles::body.font(), Theme::nearWhite, this)),
      bar_(new LinearProgressBar(std::nullopt, this))
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(spinner_, 0, Qt::AlignVCenter);
    row->addWidget(message_, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 12);
    column->setSpacing(10);
    column->addLayout(row);
    column->addWidget(bar_);
    bar_->hide();
}

void UpdateProgressPanel::showState(const UpdateState& state)
{
    message_->setText(state.message ? QString::fromStdString(*state.message) : preparing);
    setAccessibleName(message_->text());
    bar_->setVisible(state.progress.has_value());
    if (state.progress)
        bar_->setValue(state.progress);
}

QString UpdateProgressPanel::message() const
{
    return message_->text();
}

std::optional<double> UpdateProgressPanel::progress() const
{
    return bar_->isHidden() ? std::nullopt : bar_->value();
}

void UpdateProgressPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::dialogFill);
    painter.setPen(QPen(Theme::rule, 1.0));
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}

} // namespace corvane
