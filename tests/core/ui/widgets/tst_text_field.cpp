/*
 * Grabs a TextField into an image and compares single pixels with the theme's colours, so the
 * fill, the outline and the rounded corners are judged by what is painted. leftBorderColour finds
 * the outline pixel and QCOMPARE_COLOUR decides whether it is near enough, while layout and label
 * position are read from the edit's geometry and from paintedTexts. Grabbed images count device
 * pixels and geometry counts logical ones, so coordinates pass through the device pixel ratio
 * first. Focus decides the outline's colour, so a test settles or asks for the focus before it
 * picks the expected colour.
 */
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
    // Column 0 is the field's own left edge, so this works while the box starts there. At a ratio
    // of 2, an edit centred at y = 45 is sampled in row 90.
    const QImage image = field.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int y = static_cast<int>(field.edit()->geometry().center().y() * ratio);
    return image.pixelColor(0, y);
}

// Sum of the differences in red, green and blue, from 0 to 765; alpha is left out. (10, 20, 30)
// against (13, 18, 30) gives 3 + 2 + 0 = 5.
int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A macro, because QVERIFY2 returns from the function it stands in: a failure ends the calling
// test. A distance equal to the tolerance already fails. Both colours appear twice in the
// expansion, so pass expressions without side effects.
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
        // QRgb reads as alpha, red, green, blue: 0xFFD6B35A is opaque with red 214, green 179 and
        // blue 90.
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
        // Gives the focus somewhere to go, so the field can be seen without it.
        auto* other = new QLineEdit(&window);
        other->setGeometry(10, 100, 100, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        other->setFocus();
        // Activation and focus may arrive through the event loop, so wait for the state before
        // grabbing.
        QTRY_VERIFY(!field->isFocusedForInput());

        const QImage idle = field->grab().toImage();
        const qreal ratio = idle.devicePixelRatio();
        // Rounded: the corner of the box lies outside it and shows the page behind it.
        const int boxTop = static_cast<int>(field->edit()->geometry().top() * ratio)
            - static_cast<int>(CorvaneTheme::dark.textField.contentPaddingVertical * ratio);
        // boxTop is the edit's top less the padding of 17. Column 0 in that row lies in the corner
        // that the radius of 14 cuts away.
        QCOMPARE_COLOUR(idle.pixelColor(0, boxTop), CorvaneTheme::dark.screenBackground, 12);
        // Filled inside.
        const QPoint inside(static_cast<int>(30 * ratio), boxTop + static_cast<int>(8 * ratio));
        QCOMPARE_COLOUR(idle.pixelColor(inside), CorvaneTheme::dark.textField.fillColor, 12);
        // Border and fill differ by 21 + 24 + 27 = 72, so a limit of 40 still tells them apart.
        QCOMPARE_COLOUR(leftBorderColour(*field), CorvaneTheme::dark.textField.borderColor, 40);

        field->setFocus();
        QTRY_VERIFY(field->isFocusedForInput());
        // The two border colours are 315 apart, so the idle one cannot pass here.
        QCOMPARE_COLOUR(leftBorderColour(*field), CorvaneTheme::dark.textField.focusedBorderColor, 60);

        other->setFocus();
        QTRY_VERIFY(!field->isFocusedForInput());
        QCOMPARE_COLOUR(leftBorderColour(*field), CorvaneTheme::dark.textField.borderColor, 40);
    }

    // Each switch of the decoration changes what is drawn, against the theme's own decoration.
    void drawsAsItsDecorationSays_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("dense");
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<bool>("labelAtStart");
        QTest::newRow("the theme's") << true << false << false << true;
        // Each row from here on flips one switch of the first row.
        QTest::newRow("outlined, not filled") << false << false << false << true;
        QTest::newRow("dense") << true << true << false << true;
        QTest::newRow("collapsed") << true << false << true << true;
        QTest::newRow("label in the middle") << true << false << false << false;
    }

    void drawsAsItsDecorationSays()
    {
        QFETCH(bool, filled);
        QFETCH(bool, dense);
        QFETCH(bool, collapsed);
        QFETCH(bool, labelAtStart);
        corvane::TextFieldDecoration decoration = CorvaneTheme::dark.textField;
        decoration.filled = filled;
        decoration.dense = dense;
        decoration.collapsed = collapsed;
        decoration.floatingLabelAlignedToStart = labelAtStart;

        QWidget window;
        window.resize(400, 120);
        auto* field = new TextField(QStringLiteral("Company ID"), &window, decoration);
        field->setGeometry(10, 10, 380, 90);
        field->setText(QStringLiteral("acme"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QRect edit = field->edit()->geometry();
        // Dense halves the padding in whole numbers, 17 / 2 = 8, and collapsed drops it.
        const int padding = collapsed ? 0 : dense ? decoration.contentPaddingVertical / 2 : decoration.contentPaddingVertical;
        QCOMPARE(edit.left(), collapsed ? 0 : decoration.contentPaddingHorizontal);
        const int boxTop = edit.top() - padding;

        const QImage image = field->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // Right of the short text, inside the box.
        const QPoint inside(static_cast<int>((field->width() - 40) * ratio), static_cast<int>(edit.center().y() * ratio));
        QCOMPARE_COLOUR(image.pixelColor(inside), filled ? decoration.fillColor : CorvaneTheme::dark.screenBackground, 12);
        // The window may have given the field the focus.
        const QColor border = field->isFocusedForInput() ? decoration.focusedBorderColor : decoration.borderColor;
        if (collapsed)
            QVERIFY2(distance(leftBorderColour(*field), border) > 60, "a collapsed field has no outline");
        else
            QCOMPARE_COLOUR(leftBorderColour(*field), border, 60);

        // Relies on the label being the first entry among the painted texts.
        const QRectF label = field->paintedTexts().constFirst().box;
        QVERIFY2(std::abs(label.center().y() - boxTop) < 2, "the label floats on the box's top edge");
        // In a field 380 wide, the start means left of 95 and the middle means within 2 of 190.
        if (labelAtStart)
            QVERIFY(label.left() < field->width() / 4.0);
        else
            QVERIFY(std::abs(label.center().x() - field->width() / 2.0) < 2);
    }

    void errorTextShowsUnderTheFieldAndClears()
    {
        TextField field(QStringLiteral("Company ID"));
        field.setErrorText(QStringLiteral("Enter the company ID."));
        QCOMPARE(field.errorText(), QStringLiteral("Enter the company ID."));
        QCOMPARE(field.edit()->accessibleDescription(), QStringLiteral("Enter the company ID."));
        // An empty text has to clear the accessible description too, or assistive technology would
        // go on reading out the old error.
        field.setErrorText({});
        QVERIFY(field.errorText().isEmpty());
        QVERIFY(field.edit()->accessibleDescription().isEmpty());
    }
};

QTEST_MAIN(TestTextField)
#include "tst_text_field.moc"
