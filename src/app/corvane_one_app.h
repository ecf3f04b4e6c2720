#pragma once

#include "app/app_routes.h"

#include <QWidget>

namespace corvane {

class Navigator;
class UpdateHost;

// The root of the screen tree: title, theme and locale of the application, and the one
// UpdateHost that encloses the navigator, and so every screen, for the life of the application.
class CorvaneOneApp : public QWidget {
    Q_OBJECT
public:
    explicit CorvaneOneApp(QWidget* parent = nullptr);

    [[nodiscard]] UpdateHost* updateHost() const { return updateHost_; }
    [[nodiscard]] Navigator* navigator() const { return navigator_; }

    static constexpr auto title = "CORVANE ONE";

private:
    AppRoutes routes_;
    Navigator* navigator_;
    UpdateHost* updateHost_;
};

} // namespace corvane
