/*
 * Checks a layout that places items from left to right and starts a new line when the next one
 * does not fit. Each row of the table gives item sizes, margins and a width, with the positions
 * and total height worked out by hand. The test asks for the height first, then lays the items out
 * at that size and compares their geometry. A second test covers the size hint and the minimum
 * size.
 */
#include "core/ui/widgets/flow_layout.h"

#include <QTest>
#include <QWidget>

using corvane::FlowLayout;

namespace {
constexpr int horizontalSpacing = 10;
constexpr int verticalSpacing = 12;
} // namespace

class TestFlowLayout : public QObject {
    Q_OBJECT
private slots:
    void placesItemsAndWraps_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        // Index of the item to hide, or -1 to show them all.
        QTest::addColumn<int>("hiddenIndex");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");

        const QList<QSize> three(3, QSize(40, 20));
        // Three items and two gaps fill the line exactly: 40 + 10 + 40 + 10 + 40 = 140.
        QTest::newRow("one line") << three << -1 << QMargins() << 140
                                  << QList<QPoint>{{0, 0}, {50, 0}, {100, 0}} << 20;
        // The third item starts at y = 20 + 12 = 32, and the height is 32 + 20 = 52.
        QTest::newRow("one pixel short wraps the last") << three << -1 << QMargins() << 139
                                                        << QList<QPoint>{{0, 0}, {50, 0}, {0, 32}} << 52;
        // The 35 px item sets the height of the first line, so the next starts at 35 + 12 = 47 and
        // ends at 57.
        QTest::newRow("a line is as tall as its tallest item")
            << QList<QSize>{{40, 20}, {40, 35}, {40, 10}} << -1 << QMargins() << 100
            << QList<QPoint>{{0, 0}, {50, 0}, {0, 47}} << 57;
        QTest::newRow("an item wider than the line stands alone")
            << QList<QSize>{{200, 20}, {40, 20}} << -1 << QMargins() << 100 << QList<QPoint>{{0, 0}, {0, 32}} << 52;
        // 152 less the side margins of 5 and 7 leaves the 140 that one line needs; the height is 6
        // + 20 + 8 = 34.
        QTest::newRow("margins inset the lines") << three << -1 << QMargins(5, 6, 7, 8) << 152
                                                 << QList<QPoint>{{5, 6}, {55, 6}, {105, 6}} << 34;
        // The third item moves up to x = 50, so the hidden one costs neither its width nor a gap.
        QTest::newRow("a hidden item takes no room") << three << 1 << QMargins() << 100
                                                     << QList<QPoint>{{0, 0}, {50, 0}} << 20;
    }

    void placesItemsAndWraps()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, hiddenIndex);
        QFETCH(QMargins, margins);
        QFETCH(int, width);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);

        QWidget host;
        auto* flow = new FlowLayout(horizontalSpacing, verticalSpacing, &host);
        flow->setContentsMargins(margins);
        QList<QWidget*> shown;
        for (int i = 0; i < sizes.size(); ++i) {
            auto* item = new QWidget(&host);
            item->setFixedSize(sizes[i]);
            // The host is never shown, so isVisible() is false for all of these items; only the
            // one hidden explicitly has isHidden() true.
            item->setVisible(i != hiddenIndex);
            flow->addWidget(item);
            if (i != hiddenIndex)
                shown.append(item);
        }

        QVERIFY(flow->hasHeightForWidth());
        QCOMPARE(flow->heightForWidth(width), height);
        flow->setGeometry(QRect(0, 0, width, height));
        // Stops the test before the loop could index past the end of the shorter list.
        QCOMPARE(shown.size(), positions.size());
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(shown[i]->geometry(), QRect(positions[i], shown[i]->size()));
    }

    void prefersOneLineOfEverything()
    {
        QWidget host;
        auto* flow = new FlowLayout(horizontalSpacing, verticalSpacing, &host);
        flow->setContentsMargins(1, 2, 3, 4);
        for (const QSize size : {QSize(40, 20), QSize(30, 25)}) {
            auto* item = new QWidget(&host);
            item->setFixedSize(size);
            flow->addWidget(item);
        }
        QCOMPARE(flow->sizeHint(), QSize(1 + 40 + horizontalSpacing + 30 + 3, 2 + 25 + 4));
        // It can shrink to its widest item, wrapping the rest.
        QCOMPARE(flow->minimumSize(), QSize(1 + 40 + 3, 2 + 25 + 4));
    }
};

QTEST_MAIN(TestFlowLayout)
#include "tst_flow_layout.moc"
