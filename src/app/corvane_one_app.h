#pragma once

#include "app/app_routes.h"
#include "features/policy/data/organisation.h"

#include <QWidget>

namespace corvane {

class AwaySignOut;
class Navigator;
class UpdateHost;

// The root of the screen tree: title, theme and locale of the application, and the one
// UpdateHost that encloses the navigator, and so every screen, for the life of the application.
class CorvaneOneApp : public QWidget {
    Q_OBJECT
public:
    // Under the policy of the system configuration folder, read here, once.
    explicit CorvaneOneApp(QWidget* parent = nullptr);
    CorvaneOneApp(Organisation organisation, QWidget* parent = nullptr);
    ~CorvaneOneApp() override;

    [[nodiscard]] UpdateHost* updateHost() const { return updateHost_; }
    [[nodiscard]] Navigator* navigator() const { return navigator_; }
    [[nodiscard]] const AppRoutes& routes() const { return routes_; }
    // Null unless the policy signs the user out on a lock or after idle minutes.
    [[nodiscard]] AwaySignOut* awaySignOut() const { return awaySignOut_.get(); }

    static constexpr auto title = "CORVANE ONE";

private:
    AppRoutes routes_;
    Navigator* navigator_;
    UpdateHost* updateHost_;
    std::unique_ptr<AwaySignOut> awaySignOut_;
};

} // namespace corvane
