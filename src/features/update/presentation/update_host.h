#pragma once

#include <QPointer>
#include <QWidget>

namespace corvane {

// Encloses the navigator once for the life of the application, so that whatever it draws above
// the screens (update progress, dialogs, notices) outlives every navigation below it.
class UpdateHost : public QWidget {
    Q_OBJECT
public:
    // `child` is the navigator; without one the host encloses an empty box of size 0 x 0.
    explicit UpdateHost(QWidget* child, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* child() const { return child_; }

private:
    QPointer<QWidget> child_;
};

} // namespace corvane
