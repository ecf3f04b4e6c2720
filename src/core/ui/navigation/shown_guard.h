#pragma once

#include "core/ui/navigation/screen.h"

#include <QPointer>

#include <functional>

namespace corvane {

// The check after every wait: true while the screen exists and is shown and the object the
// resumed work belongs to (the screen itself unless another is given) still exists. Take it
// before the wait and keep it by value; it holds no reference to either, so it may outlive both.
//     const ShownGuard shown(screen, this);
//     const auto answer = co_await ...;
//     if (!shown)
//         co_return;
class ShownGuard {
public:
    explicit ShownGuard(Screen* screen, const QObject* owner = nullptr);

    [[nodiscard]] bool isActive() const;
    explicit operator bool() const { return isActive(); }

private:
    QPointer<Screen> screen_;
    QPointer<const QObject> owner_;
};

// Runs `start` once, on the event-loop turn after a show of `screen`, provided the screen is shown
// in its navigator by then. The navigator may show a screen a moment before it counts it as
// inserted, hence the wait of one turn; a show that finds it not yet inserted waits for the next
// show, and once the screen is removed nothing runs. Call it before the screen is first shown.
void runAfterFirstFrame(Screen& screen, std::function<void()> start);

// The same once the screen's first frame has been painted: for work that must not count the time
// the first frame takes, such as motion timed from the moment the screen is seen.
void runAfterFirstPaint(Screen& screen, std::function<void()> start);

// The same for one element of a screen: runs `start` once, on the event-loop turn after the
// widget is first shown, provided it is still visible then; never once it is gone.
void runAfterFirstShow(QWidget& widget, std::function<void()> start);

// The same once the first frame of the widget's window is on the screen, provided the widget is
// still visible then: for work that must not delay that frame. It does not wait for the widget's
// own paint, which never comes while opaque children cover it.
void runAfterWindowFirstFrame(QWidget& widget, std::function<void()> start);

} // namespace corvane
