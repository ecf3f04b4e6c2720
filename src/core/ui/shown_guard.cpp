#include "core/ui/shown_guard.h"

#include <QEvent>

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

void runAfterFirstPaintOf(QWidget& widget, std::function<void()> start)
{
    new FirstShowStart(widget, QEvent::Paint, [&widget] { return widget.isVisible(); }, std::move(start));
}

} // namespace corvane
