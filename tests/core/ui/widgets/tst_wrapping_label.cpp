/*
 * Lays the text out a second time with QTextLayout and holds heightForWidth against the sum of its
 * line heights, so a label sized by that answer has room for all its lines. Both sides must use
 * the same font, width and wrap mode to be comparable.
 */
#include "core/ui/widgets/wrapping_label.h"

#include <QTest>
#include <QTextLayout>

using corvane::WrappingLabel;

class TestWrappingLabel : public QObject {
    Q_OBJECT
private slots:
    void keepsEveryLineInside_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::newRow("fits on one line") << "Welcome, sam" << 400 << 1;
        QTest::newRow("wraps between words") << "Welcome, samantha" << 90 << 2;
        QTest::newRow("breaks a word wider than the line") << "Welcome, alexandria.konstantinopoulou" << 120 << 3;
    }

    void keepsEveryLineInside()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, lines);
        WrappingLabel label(text);
        QFont font = label.font();
        font.setPixelSize(16);
        label.setFont(font);
        label.resize(width, label.heightForWidth(width));

        // The same wrapping the label paints with.
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        int count = 0;
        // createLine returns an invalid line once the text is used up. A line needs its width
        // before its natural width and height mean anything.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++count) {
            line.setLineWidth(width);
            QVERIFY2(line.naturalTextWidth() <= width, qPrintable(text.mid(line.textStart(), line.textLength())));
            height += line.height();
        }
        layout.endLayout();
        QCOMPARE(count, lines);
        QVERIFY(label.heightForWidth(width) >= height);
        // Spare room must stay below one line of text, so a height with a line too many fails.
        QVERIFY(label.heightForWidth(width) < height + QFontMetrics(font).height());
        QCOMPARE(label.text(), text);
    }
};

QTEST_MAIN(TestWrappingLabel)
#include "tst_wrapping_label.moc"
