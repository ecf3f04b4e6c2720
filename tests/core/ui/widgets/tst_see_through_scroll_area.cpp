/*
 * Checks that a scroll area lets the page behind it show wherever its content paints nothing. The
 * page fills itself with one known colour, and sampled pixels of a grab must have exactly that
 * colour.
 */
#include "core/ui/widgets/see_through_scroll_area.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using corvane::makeSeeThroughScrollArea;

namespace {

const QColor pageColor(120, 20, 60);

// A page that paints itself behind whatever it holds.
class Page : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), pageColor); }
};

} // namespace

class TestSeeThroughScrollArea : public QObject {
    Q_OBJECT
private slots:
    void showsThePageBehindItsContent()
    {
        Page page;
        page.resize(300, 200);
        auto* content = new QWidget;
        // Taller than the 200 px page, so the vertical scroll bar has to appear.
        content->setMinimumSize(200, 500);
        QScrollArea* scroll = makeSeeThroughScrollArea(content, &page);
        scroll->setGeometry(page.rect());
        page.show();

        QCOMPARE(scroll->widget(), content);
        QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        // Where neither the content nor the handle draws, the page shows through.
        const QImage image = page.grab().toImage();
        QCOMPARE(image.pixelColor(10, 10), pageColor);
        // A second sample near the bottom edge, in the middle and away from the scroll bar.
        QCOMPARE(image.pixelColor(150, 190), pageColor);
    }
};

QTEST_MAIN(TestSeeThroughScrollArea)
#include "tst_see_through_scroll_area.moc"
