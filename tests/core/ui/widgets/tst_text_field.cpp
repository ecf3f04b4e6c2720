#include "core/theme/corvane_theme.h"
#include "core/ui/widgets/text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using corvane::CorvaneTheme;
using corvane::TextField;

namespace {

// The colour on the left edge of the box, half-way down: the border.
QColor leftBorderColour(TextField& field)
{
    const QImage image = field.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int y = static_cast<int>(field.edit()->geometry().center().y() * ratio);
    return image.pixelColor(0, y);
}

int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

#define QCOMPARE_COLOUR(actual, expected, tolerance)                                                              \
    QVERIFY2(distance((actual), (expected)) < (tolerance),                                                          \
             qPrintable(QStringLiteral("%1 is not close to %2").arg((actual).name(), (expected).name())))

} // namespace

class TestTextField : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CorvaneTheme::apply(*qApp); }

    void decorationIsTheThemes()
    {
        const auto& d = CorvaneTheme::dark.textField;
        QVERIFY(d.filled);
        QCOMPARE(d.cornerRadius, 14.0);
        QCOMPARE(d.borderWidth, 1.0);
        QCOMPARE(d.focusedBorderWidth, 1.5);
        QCOMPARE(d.focusedBorderColor.rgba(), 0xFFD6B35Au);
        QCOMPARE(d.borderColor.rgba(), 0xFF26364Cu);
        QCOMPARE(d.fillColor.rgba(), 0xFF111E31u);
        QCOMPARE(d.contentPaddingHorizontal, 18);
        QCOMPARE(d.contentPaddingVertical, 17);
    }

    void drawsFilledRoundedBoxWithGoldOutlineWhenFocused()
    {
        QWidget window;
        window.resize(400, 120);
        auto* field = new TextField(QStringLiteral("Company ID"), &window);
        field->setGeometry(10, 10, 380, 90);
        auto* other = new QLineEdit(&window);
        other->setGeometry(10, 100, 100, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        other->setFocus();
        QTRY_VERIFY(!field->isFocusedForInput());

        const QImage idle = field->grab().toImage();
        const qreal ratio = idle.devicePixelRatio();
        // Rounded: the corner of the box lies outside it and shows the page behind it.
        const int boxTop = static_cast<int>(field->edit()->geometry().top() * ratio)
            - static_cast<int>(CorvaneTheme::dark.textField.contentPaddingVertical * ratio);
        QCOMPARE_COLOUR(idle.pixelColor(0, boxTop), CorvaneTheme::dark.screenBackground, 12);
        // Filled inside.
        const QPoint inside(static_cast<int>(30 * ratio), boxTop + static_cast<int>(8 * ratio));
        QCOMPARE_COLOUR(idle.pixelColor(inside), CorvaneTheme::dark.textField.fillColor, 12);
        QCOMPARE_COLOUR(leftBorderColour(*field), CorvaneTheme::dark.textField.borderColor, 40);

        field->setFocus();
        QTRY_VERIFY(field->isFocusedForInput());
        QCOMPARE_COLOUR(leftBorderColour(*field), CorvaneTheme::dark.textField.focusedBorderColor, 60);

        other->setFocus();
        QTRY_VERIFY(!field->isFocusedForInput());
        QCOMPARE_COLOUR(leftBorderColour(*field), CorvaneTheme::dark.textField.borderColor, 40);
    }

    void errorTextShowsUnderTheFieldAndClears()
    {
        TextField field(QStringLiteral("Company ID"));
        field.setErrorText(QStringLiteral("Enter the company ID."));
        QCOMPARE(field.errorText(), QStringLiteral("Enter the company ID."));
        QCOMPARE(field.edit()->accessibleDescription(), QStringLiteral("Enter the company ID."));
        field.setErrorText({});
        QVERIFY(field.errorText().isEmpty());
        QVERIFY(field.edit()->accessibleDescription().isEmpty());
    }
};

QTEST_MAIN(TestTextField)
#include "tst_text_field.moc"
