#include "core/ui/shown_guard.h"

#include <QEvent>

#include <utility>

namespace corvane {
namespace {

// Lives on the screen it watches until it has started the screen's work.
class FirstFrameStart final : public QObject {
public:
    FirstFrameStart(Screen& screen, std::function<void()> start)
        : QObject(&screen), screen_(screen), start_(std::move(start))
    {
        screen.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, &FirstFrameStart::startIfShown, Qt::QueuedConnection);
        return false;
    }

private:
    void startIfShown()
    {
        if (!start_ || !screen_.isShown())
            return;
        const std::function<void()> start = std::exchange(start_, nullptr);
        deleteLater();
        // Last: the work may delete the screen and this with it.
        start();
    }

    Screen& screen_;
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
    new FirstFrameStart(screen, std::move(start));
}

} // namespace corvane
