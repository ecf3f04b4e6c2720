#include "features/update/presentation/update_progress_panel.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/linear_progress_bar.h"
#include "core/ui/widgets/spinner.h"
#include "core/ui/widgets/wrapping_label.h"
#include "features/update/models/update_texts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int spinnerDiameter = 16;
} // namespace

UpdateProgressPanel::UpdateProgressPanel(QWidget* parent)
    : QWidget(parent),
      spinner_(new Spinner(spinnerDiameter, Theme::gold, this)),
      message_(makeLabel<WrappingLabel>(QString::fromUtf8(UpdateTexts::panelPreparing), TextStyles::body.font(), Theme::nearWhite, this)),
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
    message_->setText(state.message ? QString::fromStdString(*state.message) : QString::fromUtf8(UpdateTexts::panelPreparing));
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
    painter.fillRect(rect(), Theme::surface);
    painter.setPen(QPen(Theme::rule, 1.0));
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}

} // namespace corvane
