#pragma once

#include "features/update/models/update_state.h"

#include <QWidget>

class QLabel;

namespace corvane {

class LinearProgressBar;
class Spinner;

// The strip along the bottom of the window that follows a download, verification or
// installation running behind the screens: a small spinner with the state's message and, when
// the state has a progress, a bar showing it.
class UpdateProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit UpdateProgressPanel(QWidget* parent = nullptr);

    void showState(const UpdateState& state);
    [[nodiscard]] QString message() const;
    // The bar's value; none while the bar is hidden.
    [[nodiscard]] std::optional<double> progress() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Spinner* spinner_;
    QLabel* message_;
    LinearProgressBar* bar_;
};

} // namespace corvane
