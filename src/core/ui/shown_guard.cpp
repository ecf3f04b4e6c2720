#include "core/ui/shown_guard.h"

#include <QEvent>

#include <utility>

namespace corvane {
namespace {

// Lives on the widget it watches until it has started the widget's work.
class FirstShowStart final : public QObject {
public:
    FirstShowStart(QWidget& widget, std::function<bool()> isShown, std::function<void()> start)
        : QObject(&widget), isShown_(std::move(isShown)), start_(std::move(start))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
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
    new FirstShowStart(screen, [&screen] { return screen.isShown(); }, std::move(start));
}

void runAfterFirstShow(QWidget& widget, std::function<void()> start)
{
    new FirstShowStart(widget, [&widget] { return widget.isVisible(); }, std::move(start));
}

} // namespace corvane
