/*
 * Keeps a stack of screens in step with a stacked layout and shows the last one. Changes go
 * through insert() and remove(), which update the layout and tell the screen, while showTop()
 * brings up the new top, gives it the focus and announces it. An empty stack announces nothing.
 */
#include "core/ui/navigator.h"

#include "core/ui/screen.h"

#include <QCoroSignal>
#include <QStackedLayout>

namespace corvane {

Navigator::Navigator(Routes& routes, QWidget* parent)
    : QWidget(parent), routes_(routes), layout_(new QStackedLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
}

Navigator::~Navigator()
{
    // Children are deleted by QWidget; tell each screen first so it releases what it owns.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        (*it)->markRemoved();
}

void Navigator::push(Screen* screen)
{
    insert(screen);
    showTop();
}

QCoro::Task<> Navigator::pushAndWait(Screen* screen)
{
    const QPointer<Navigator> self(this);
    push(screen);
    while (self) {
        Screen* removed = co_await qCoro(this, &Navigator::screenRemoved);
        if (removed == screen)
            co_return;
    }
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
    // The new screen is up before the old one leaves the layout, which would otherwise switch to a
    // lower screen in between. With A and B stacked, replacing by C gives A, then A and C, and
    // only then is B removed.
    insert(screen);
    showTop();
    if (old)
        remove(old);
}

void Navigator::removeAllAndPush(Screen* screen)
{
    // Emptied first, so that slots run by the removals below already find the new screen as the
    // only one.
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
    // Before the signal, so its slots see the screen as no longer shown.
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
