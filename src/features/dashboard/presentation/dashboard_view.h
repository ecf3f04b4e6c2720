#pragma once

#include "features/auth/models/auth_models.h"
#include "features/dashboard/models/dashboard_data.h"

#include <QWidget>

namespace corvane {

class DashboardPage;
class TopBar;

// The loaded dashboard: top bar, welcome panel, the eight headline figures, the session's status
// and the footer line, on a page that can always be pulled down to refresh.
class DashboardView : public QWidget {
    Q_OBJECT
public:
    DashboardView(DashboardData dashboard, const AuthUser& user, QWidget* parent = nullptr);

    // Compact (tighter outer spacing, no user name in the top bar) below 760 window pixels.
    [[nodiscard]] static bool isCompactWidth(int windowWidth);
    [[nodiscard]] bool isCompact() const;

signals:
    // The refresh button, a pull past the top, F5 or Ctrl+R.
    void refreshRequested();

private:
    void setCompact(bool compact);

    DashboardPage* page_;
    TopBar* topBar_;
    bool compact_ = false;
};

} // namespace corvane
