#pragma once

#include "features/dashboard/presentation/dashboard_style.h"

#include <QWidget>

class QLabel;

namespace corvane {

class ActionButton;

// Why the dashboard could not be shown, in a centred card with a way to try again and a way out
// of the session (an expired one cannot be tried again).
class DashboardError : public QWidget {
    Q_OBJECT
public:
    DashboardError(const DashboardErrorStyle& style, const QString& message, QWidget* parent = nullptr);

    [[nodiscard]] QString message() const;
    [[nodiscard]] ActionButton* retryButton() const { return retry_; }

signals:
    void retryRequested();
    void signOutRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const DashboardErrorStyle& style_;
    QWidget* card_;
    QLabel* message_;
    ActionButton* retry_;
    ActionButton* signOut_;
};

} // namespace corvane
