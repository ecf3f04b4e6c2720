#include "core/ui/widgets/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace corvane {
namespace {

constexpr char roleProperty[] = "corvaneAccessibleRole";
constexpr char decorativeProperty[] = "corvaneDecorative";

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

// Qt asks the factory about every object, those of the web engine too, whose classes' type
// information the engine's library does not export: the sanitizer's type check of the object
// cannot tell them from a wrong pointer, so it is off here.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* roleWidgetFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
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
void renewInterface(QWidget& widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&widget);
    if (existing && !dynamic_cast<RoleWidget*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

void markDecorative(QWidget& widget)
{
    installFactoryOnce();
    widget.setProperty(decorativeProperty, true);
    renewInterface(widget);
}

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    installFactoryOnce();
    widget.setProperty(roleProperty, int(role));
    renewInterface(widget);
}

} // namespace corvane
