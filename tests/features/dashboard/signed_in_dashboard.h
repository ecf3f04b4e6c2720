#pragma once

#include "features/auth/models/auth_models.h"
#include "features/dashboard/presentation/dashboard_screen.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QWidget;

namespace corvane {
class ApiClient;
} // namespace corvane

// What the dashboard screen's tests and its sign-out tests set up alike.
namespace corvane::test {

class CompanyApiFixture;

// The user the dashboard tests are signed in as.
[[nodiscard]] AuthUser signedInUser();

// The button inside `root` that is shown and named `name` for assistive tools; null when none is.
[[nodiscard]] QAbstractButton* shownButtonNamed(const QWidget* root, const QString& name);

// A dashboard screen of the signed-in user over the fixture's client, which sends `token`. The
// screen owns the client from then on; it is not shown yet.
struct SignedInDashboard {
    SignedInDashboard(CompanyApiFixture& api, const QByteArray& token);

    ApiClient* client; // valid while the screen lives
    QPointer<DashboardScreen> screen;
};

} // namespace corvane::test
