/*
 * Reports a window's width by filtering the events of both the widget and its window. follow()
 * moves the second filter when the window changes, and reports the width even when it has not. The
 * constructor calls it too, so `onWidth` must be ready to run by then.
 */
#include "core/ui/widgets/window_width_watch.h"

#include <QEvent>
#include <QWidget>

namespace corvane {

WindowWidthWatch::WindowWidthWatch(QWidget* widget, std::function<void(int width)> onWidth)
    : QObject(widget), widget_(widget), onWidth_(std::move(onWidth))
{
    widget_->installEventFilter(this);
    follow();
}

void WindowWidthWatch::follow()
{
    QWidget* current = widget_->window();
    if (current != window_) {
        // A widget that is its own window keeps the constructor's filter, which must survive the
        // move.
        if (window_ && window_ != widget_)
            window_->removeEventFilter(this);
        window_ = current;
        if (current != widget_)
            current->installEventFilter(this);
    }
    onWidth_(current->width());
}

bool WindowWidthWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show))
        follow();
    else if (watched == window_ && event->type() == QEvent::Resize)
        onWidth_(window_->width());
    return QObject::eventFilter(watched, event);
}

} // namespace corvane
