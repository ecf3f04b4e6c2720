/*
 * Builds the dialog with its single button and passes a click on as staySignedIn(); it counts no
 * time itself.
 */
#include "features/policy/presentation/idle_warning.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/widgets/action_button.h"

#include <QAccessible>

namespace corvane {

IdleWarning::IdleWarning(QWidget* host) : ModalDialog(host)
{
    auto* stay = new ActionButton(QString::fromUtf8(stayLabel), ActionButton::Style::filled);
    stay->setObjectName(QStringLiteral("staySignedInButton"));
    connect(stay, &ActionButton::clicked, this, &IdleWarning::staySignedIn);
    setContent(QString::fromUtf8(message), CorvaneTheme::dark.colorScheme.primary, nullptr, {stay}, stay);
    setAccessibleName(QString::fromUtf8(message));
}

void IdleWarning::announce()
{
    // Opened before the alert is raised, so that a screen reader finds the open dialog, named by
    // its message.
    open();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace corvane
