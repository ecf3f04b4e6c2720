#include "core/ui/navigation/shown_guard.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace corvane {
namespace {

// Lives on the widget it watches until it has started the widget's work, on the turn after the
// widget's first `trigger` event (its show or its paint).
class FirstShowStart final : public QObject {
public:
    FirstShowStart(QWidget& widget, QEvent::Type trigger, std::function<bool()> isShown, std::function<void()> start)
        : QObject(&widget), trigger_(trigger), isShown_(std::move(isShown)), start_(std::move(start))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == trigger_)
            QMetaObject::invokeMethod(this, &FirstShowStart::startIfShown, Qt::QueuedConnection);
        return false;
    }

private:
    void startIfShown()
    {
        if (!start_ || !isShown_())
            return;
        const std::function<void()> start = std::exchange(start_, nullptr);
        deleteLater();
        // Last: the work may delete the widget and this with it.
        start();
    }

    QEvent::Type trigger_;
    std::function<bool()> isShown_;
    std::function<void()> start_;
};

// Lives on the widget it watches until it has started the widget's work, on the turn after the
// first expose of the widget's window: Qt paints and flushes an exposed window before it takes
// the next event.
class WindowFirstFrameStart final : public QObject {
public:
    WindowFirstFrameStart(QWidget& widget, std::function<void()> start)
        : QObject(&widget), widget_(widget), start_(std::move(start))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &widget_ && event->type() == QEvent::Show && !window_) {
            // A window exists once a widget in it is shown; it may be on the screen already.
            window_ = widget_.window()->windowHandle();
            if (window_) {
                window_->installEventFilter(this);
                if (window_->isExposed())
                    startOnNextTurn();
            }
        } else if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            startOnNextTurn();
        }
        return false;
    }

private:
    void startOnNextTurn() { QMetaObject::invokeMethod(this, &WindowFirstFrameStart::startIfShown, Qt::QueuedConnection); }

    void startIfShown()
    {
        if (!start_ || !widget_.isVisible())
            return;
        const std::function<void()> start = std::exchange(start_, nullptr);
        if (window_)
            window_->removeEventFilter(this);
        deleteLater();
        // Last: the work may delete the widget and this with it.
        start();
    }

    QWidget& widget_;
    QPointer<QWindow> window_;
    std::function<void()> start_;
};

} // namespace

ShownGuard::ShownGuard(Screen* screen, const QObject* owner)
    : screen_(screen), owner_(owner ? owner : screen)
{
}

bool ShownGuard::isActive() const
{
    return owner_ && screen_ && screen_->isShown();
}

void runAfterFirstFrame(Screen& screen, std::function<void()> start)
{
    new FirstShowStart(screen, QEvent::Show, [&screen] { return screen.isShown(); }, std::move(start));
}

void runAfterFirstPaint(Screen& screen, std::function<void()> start)
{
    new FirstShowStart(screen, QEvent::Paint, [&screen] { return screen.isShown(); }, std::move(start));
}

void runAfterFirstShow(QWidget& widget, std::function<void()> start)
{
    new FirstShowStart(widget, QEvent::Show, [&widget] { return widget.isVisible(); }, std::move(start));
}

void runAfterWindowFirstFrame(QWidget& widget, std::function<void()> start)
{
    new WindowFirstFrameStart(widget, std::move(start));
}

} // namespace corvane
