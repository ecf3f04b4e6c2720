#include "core/ui/navigation/navigator.h"

#include "core/ui/navigation/screen.h"

#include <QCoreApplication>
#include <QStackedLayout>

#include <coroutine>
#include <memory>

namespace corvane {
namespace {

void resumeLater(std::coroutine_handle<> coroutine)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [coroutine] { coroutine.resume(); }, Qt::QueuedConnection);
}

// Waits until `screen` leaves `navigator`, which it does at the latest when the navigator goes.
// The waiting coroutine resumes on a later turn of the event loop, never inside the navigator's
// own code. A signal wait through qCoro would not do: it delivers through the event queue of the
// navigator, and so it would never end, and its frame would leak, if the navigator went first.
class ScreenRemoval {
public:
    ScreenRemoval(Navigator* navigator, Screen* screen) : navigator_(navigator), screen_(screen) {}

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(navigator_, &Navigator::screenRemoved,
                                       [connection, screen = screen_, waiting](Screen* removed) {
                                           if (removed != screen)
                                               return;
                                           QObject::disconnect(*connection);
                                           resumeLater(waiting);
                                       });
    }
    void await_resume() const noexcept {}

private:
    Navigator* navigator_;
    Screen* screen_;
};

} // namespace

Navigator::Navigator(Routes& routes, QWidget* parent)
    : QWidget(parent), routes_(routes), layout_(new QStackedLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
}

Navigator::~Navigator()
{
    // Children are deleted by QWidget; tell each screen first so it releases what it owns, and end
    // every wait on it: a wait left pending here would never resume, and its frame would leak.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        (*it)->markRemoved();
        emit screenRemoved(*it);
    }
}

void Navigator::push(Screen* screen)
{
    insert(screen);
    showTop();
}

QCoro::Task<> Navigator::pushAndWait(Screen* screen)
{
    push(screen);
    co_await ScreenRemoval(this, screen);
}

void Navigator::pop()
{
    if (stack_.empty())
        return;
    Screen* top = stack_.back();
    stack_.pop_back();
    remove(top);
    showTop();
}

void Navigator::replace(Screen* screen)
{
    Screen* old = stack_.empty() ? nullptr : stack_.back();
    if (old)
        stack_.pop_back();
    insert(screen);
    showTop();
    if (old)
        remove(old);
}

void Navigator::removeAllAndPush(Screen* screen)
{
    std::vector<Screen*> old;
    old.swap(stack_);
    insert(screen);
    showTop();
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        remove(*it);
}

Screen* Navigator::currentScreen() const
{
    return stack_.empty() ? nullptr : stack_.back();
}

Navigator* Navigator::of(const QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* navigator = qobject_cast<Navigator*>(w))
            return navigator;
    }
    return nullptr;
}

void Navigator::insert(Screen* screen)
{
    Q_ASSERT(screen);
    stack_.push_back(screen);
    layout_->addWidget(screen);
    screen->markInserted(this);
}

void Navigator::remove(Screen* screen)
{
    layout_->removeWidget(screen);
    screen->hide();
    screen->markRemoved();
    emit screenRemoved(screen);
    // Later: the removal may come from a slot of the screen itself.
    screen->deleteLater();
}

void Navigator::showTop()
{
    Screen* top = currentScreen();
    if (!top)
        return;
    layout_->setCurrentWidget(top);
    top->setFocus(Qt::OtherFocusReason);
    emit currentScreenChanged(top);
}

} // namespace corvane
