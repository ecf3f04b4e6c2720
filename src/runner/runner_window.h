#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QRect>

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

    // The smallest content the window takes on a screen whose free area (panels and docks
    // excluded) is `available`, with `frame` around the content: the usual minimum, or less where
    // the screen is smaller, so that the whole window, title bar included, fits the screen.
    [[nodiscard]] static QSize minimumFor(const QRect& available, const QMargins& frame);
    // The content's first place there: the usual size, shrunk the same way, centred.
    [[nodiscard]] static QRect startingGeometryFor(const QRect& available, const QMargins& frame);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Takes the minimum of the window's screen, and shrinks and moves the window into the
    // screen's free area when it does not fit.
    void fitScreen();

    ViewController* viewController_;
    bool screenWatched_ = false;
    QMargins fittedFrame_;
};

} // namespace corvane
