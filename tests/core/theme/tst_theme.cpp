#include "core/theme/corvane_theme.h"
#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"

#include <QTest>

using corvane::CorvaneTheme;
using corvane::TextStyle;
using corvane::withOpacity;

Q_DECLARE_METATYPE(TextStyle)

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void readsColoursWrittenAsHex_data()
    {
        QTest::addColumn<quint32>("value");
        for (const quint32 value : {0xFFD6B35Au, 0xB8101C2Fu, 0x00000000u, 0x7F0180FEu})
            QTest::addRow("%08X", value) << value;
    }

    void readsColoursWrittenAsHex()
    {
        QFETCH(quint32, value);
        QCOMPARE(corvane::Theme::argb(value), QColor::fromRgba(value));
    }

    void scalesOpacity_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<int>("alpha");
        QTest::newRow("opaque at a third") << QColor(10, 20, 30) << 1 / 3.0 << 85;
        QTest::newRow("translucent at a half") << QColor(10, 20, 30, 200) << 0.5 << 100;
        QTest::newRow("beyond full stays full") << QColor(10, 20, 30, 200) << 3.0 << 255;
        QTest::newRow("below none stays none") << QColor(10, 20, 30) << -1.0 << 0;
    }

    void scalesOpacity()
    {
        QFETCH(QColor, color);
        QFETCH(qreal, opacity);
        QFETCH(int, alpha);
        const QColor result = withOpacity(color, opacity);
        QCOMPARE(result.alpha(), alpha);
        QCOMPARE(result.rgb(), color.rgb());
    }

    void makesFontsOfTheThemeFamily_data()
    {
        QTest::addColumn<TextStyle>("style");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("plain") << TextStyle{13} << 13;
        QTest::newRow("half pixel rounds up") << TextStyle{10.5, QFont::DemiBold, 3} << 11;
        QTest::newRow("tracked bold") << TextStyle{24, QFont::Bold, 5} << 24;
    }

    void makesFontsOfTheThemeFamily()
    {
        QFETCH(TextStyle, style);
        QFETCH(int, pixelSize);
        const QFont font = style.font();
        QCOMPARE(font.family(), CorvaneTheme::resolvedFontFamily());
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.weight(), style.weight);
        QCOMPARE(font.letterSpacing(), style.letterSpacing);
        if (style.letterSpacing != 0)
            QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
