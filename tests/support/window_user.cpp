#include "support/window_user.h"

#include <QLineEdit>
#include <QTest>

namespace corvane::test {

QAbstractButton* WindowUser::shownButton(const char* name) const
{
    return shown<QAbstractButton>([name](const QAbstractButton* button) {
        return button->isEnabled()
            && (button->accessibleName() == QLatin1String(name) || button->toolTip() == QLatin1String(name));
    });
}

bool WindowUser::type(const char* field, const QString& text) const
{
    QWidget* shownField = shown(field);
    auto* edit = shownField ? shownField->findChild<QLineEdit*>() : nullptr;
    if (!edit)
        return false;
    edit->setFocus();
    QTest::keyClicks(edit, text);
    return true;
}

bool WindowUser::click(QAbstractButton* button)
{
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 4, button->height() / 2));
    return true;
}

} // namespace corvane::test
