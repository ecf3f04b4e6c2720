#pragma once

#include "features/update/models/update_state.h"

#include <QColor>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

namespace corvane {

// Pieces the update dialog and the result dialog share.
namespace UpdateDialogParts {

// Downloading, verifying or installing.
[[nodiscard]] bool isBusy(UpdateStatus status);
// A paragraph of the body, wrapped, as plain text.
[[nodiscard]] QLabel* text(const QString& text, const QColor& color, QWidget* parent);
// A small spinner beside the state's message (or `fallback`) and, when the state has a progress,
// a bar showing it below them.
[[nodiscard]] QWidget* busyRow(const UpdateState& state, const QString& fallback, QWidget* parent);
// "Install & Restart" with its restart symbol.
[[nodiscard]] QAbstractButton* installButton();

} // namespace UpdateDialogParts
} // namespace corvane
