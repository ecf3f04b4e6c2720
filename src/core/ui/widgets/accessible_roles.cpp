#include "core/ui/widgets/accessible_roles.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QWidget>

namespace corvane {
namespace {

constexpr char roleProperty[] = "corvaneAccessibleRole";
constexpr char decorativeProperty[] = "corvaneDecorative";
constexpr char selectableProperty[] = "corvaneSelectable";
constexpr char selectedProperty[] = "corvaneSelected";
// Absent on a button that does not expand.
constexpr char expandedProperty[] = "corvaneExpanded";

class RoleWidget final : public QAccessibleWidget {
public:
    RoleWidget(QWidget* widget, QAccessible::Role role, bool decorative)
        : QAccessibleWidget(widget, role), decorative_(decorative)
    {
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (decorative_)
            state.invisible = true;
        // A container of controls is never the focused one itself.
        state.focusable = state.focusable && !decorative_ && role() != QAccessible::Dialog;
        state.focused = state.focused && state.focusable;
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        return decorative_ ? QString() : QAccessibleWidget::text(t);
    }

private:
    bool decorative_;
};

// A button as Qt reads one (pressed by its action, named by its text unless named otherwise), with
// the states its properties give.
class StatefulButton final : public QAccessibleWidget {
public:
    explicit StatefulButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QWidget* w = widget();
        state.pressed = button()->isDown();
        state.selectable = w->property(selectableProperty).toBool();
        state.selected = w->property(selectedProperty).toBool();
        const QVariant expanded = w->property(expandedProperty);
        state.expandable = expanded.isValid();
        state.expanded = expanded.isValid() && expanded.toBool();
        state.collapsed = expanded.isValid() && !expanded.toBool();
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? button()->text() : text;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    [[nodiscard]] QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt asks the factory about every object, those of the web engine too, whose classes' type
// information the engine's library does not export: the sanitizer's type check of the object
// cannot tell them from a wrong pointer, so it is off here.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* roleWidgetFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Set only through setAccessibleStates, on a button.
    if (object->property(selectableProperty).isValid())
        return new StatefulButton(static_cast<QAbstractButton*>(object));
    const QVariant role = object->property(roleProperty);
    const bool decorative = object->property(decorativeProperty).toBool();
    if (!role.isValid() && !decorative)
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return new RoleWidget(widget, role.isValid() ? QAccessible::Role(role.toInt()) : QAccessible::Graphic, decorative);
}

void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleWidgetFactory);
        return true;
    }();
    (void)installed;
}

// A widget that already announced itself (a label does as its text is set) holds an interface of
// its class: it makes way for one that follows the property.
template <typename Interface>
void renewInterface(QWidget& widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&widget);
    if (existing && !dynamic_cast<Interface*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

void markDecorative(QWidget& widget)
{
    installFactoryOnce();
    widget.setProperty(decorativeProperty, true);
    renewInterface<RoleWidget>(widget);
}

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    installFactoryOnce();
    widget.setProperty(roleProperty, int(role));
    renewInterface<RoleWidget>(widget);
}

void setAccessibleStates(QAbstractButton& button, ButtonStates states)
{
    installFactoryOnce();
    const QVariant wasExpanded = button.property(expandedProperty);
    const bool wasSelected = button.property(selectedProperty).toBool();
    button.setProperty(selectableProperty, states.selectable);
    button.setProperty(selectedProperty, states.selected);
    button.setProperty(expandedProperty, states.expanded ? QVariant(*states.expanded) : QVariant());
    renewInterface<StatefulButton>(button);
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.selected = wasSelected != states.selected;
    changed.expandable = wasExpanded.isValid() != states.expanded.has_value();
    changed.expanded = changed.collapsed = changed.expandable || (states.expanded && wasExpanded.toBool() != *states.expanded);
    if (changed.selected || changed.expandable || changed.expanded) {
        QAccessibleStateChangeEvent event(&button, changed);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace corvane
