#include "features/update/presentation/update_dialog_parts.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/linear_progress_bar.h"
#include "core/ui/widgets/spinner.h"
#include "core/ui/widgets/wrapping_label.h"
#include "features/update/models/update_texts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvane::UpdateDialogParts {
namespace {
constexpr TextStyle paragraphStyle{14};
constexpr int spinnerDiameter = 18;
} // namespace

bool isBusy(UpdateStatus status)
{
    return status == UpdateStatus::downloading || status == UpdateStatus::verifying ||
           status == UpdateStatus::installing;
}

QLabel* text(const QString& text, const QColor& color, QWidget* parent)
{
    return makeLabel<WrappingLabel>(text, paragraphStyle.font(), color, parent);
}

QWidget* busyRow(const UpdateState& state, const QString& fallback, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new Spinner(spinnerDiameter, Theme::gold, box), 0, Qt::AlignVCenter);
    row->addWidget(text(state.message ? QString::fromStdString(*state.message) : fallback, Theme::nearWhite, box), 1);
    column->addLayout(row);
    if (state.progress)
        column->addWidget(new LinearProgressBar(state.progress, box));
    return box;
}

QAbstractButton* installButton()
{
    auto* install = new ActionButton(QString::fromUtf8(UpdateTexts::installAndRestart), ActionButton::Style::filled);
    install->setLeadingIcon(Icon::replay);
    return install;
}

} // namespace corvane::UpdateDialogParts
