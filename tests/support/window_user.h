#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <functional>

// What a person at the program's window does: finds what the current screen shows, types into its
// fields and clicks its buttons, through real input events.
namespace corvane::test {

class WindowUser {
public:
    explicit WindowUser(const QWidget* window) : window_(window) {}

    // A widget of the current screen shown to the user, the first that matches.
    template <typename Widget = QWidget>
    [[nodiscard]] Widget* shown(const std::function<bool(const Widget*)>& matches) const
    {
        for (Widget* widget : window_->findChildren<Widget*>()) {
            if (widget->isVisible() && matches(widget))
                return widget;
        }
        return nullptr;
    }

    // The same by object name.
    template <typename Widget = QWidget>
    [[nodiscard]] Widget* shown(const char* objectName) const
    {
        return shown<Widget>(
            [objectName](const Widget* widget) { return widget->objectName() == QLatin1String(objectName); });
    }

    // An enabled button shown to the user, by its accessible name or tooltip.
    [[nodiscard]] QAbstractButton* shownButton(const char* name) const;

    // Types into a field of the current screen; false when the screen has no such field.
    [[nodiscard]] bool type(const char* field, const QString& text) const;

    // Clicks a button left of its middle (clear of a trailing button inside it); false without one.
    [[nodiscard]] static bool click(QAbstractButton* button);

private:
    const QWidget* window_;
};

} // namespace corvane::test
