#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace corvane {

// Tells `onWidth` the width of the window `widget` stands in: at once, whenever that window is
// resized, and when the widget moves into another window (a change of its parent, or of an
// ancestor's, which shows up as its next show). Layouts that follow the whole window's width,
// not their own, use it. It belongs to `widget`.
class WindowWidthWatch : public QObject {
public:
    WindowWidthWatch(QWidget* widget, std::function<void(int width)> onWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget* widget_;
    QPointer<QWidget> window_;
    std::function<void(int)> onWidth_;
};

} // namespace corvane
