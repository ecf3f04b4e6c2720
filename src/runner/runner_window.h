#pragma once

#include <QMainWindow>

namespace corvane {

class ViewController;

// The program's one window. Its content is the view controller that the App library fills.
class RunnerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit RunnerWindow(QWidget* parent = nullptr);

    [[nodiscard]] ViewController* viewController() const { return viewController_; }

    static constexpr auto title = "CORVANE ONE";
    static constexpr QSize minimumWindowSize{900, 650};
    static constexpr QSize startingSize{1280, 800};

private:
    ViewController* viewController_;
};

} // namespace corvane
