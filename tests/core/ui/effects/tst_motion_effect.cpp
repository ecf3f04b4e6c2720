/*
 * Moves, scales, turns and fades a white square on a black page through applyMotion, then reads
 * single pixels of the grabbed page to see where the square landed. A case builds its own Page,
 * applies a look together with a reach, and samples one point that must be lit and one that must
 * be dark. The remaining cases check when the effect object is present on the widget and how its
 * reach enlarges the painted area.
 */
#include "core/ui/effects/motion_effect.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

using corvane::applyMotion;
using corvane::MotionEffect;
using corvane::MotionLook;
using corvane::motionOf;

namespace {

// A white square on a black page: where the square is painted shows how the effect moved it.
class Square : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// The window is never shown, since grab() renders it with its child. The square covers 80 to 120
// on both axes, so its centre is (100, 100), the point that scaling and turning keep fixed.
struct Page {
    Page()
    {
        window.setFixedSize(200, 200);
        window.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        window.setPalette(palette);
        square->setGeometry(80, 80, 40, 40);
    }

    // Grabs the whole window rather than the square, because a moved square paints outside its own
    // rect.
    [[nodiscard]] int greyAt(QPoint point) { return qGray(window.grab().toImage().pixel(point)); }

    QWidget window;
    // Declared after the window that becomes its parent and owner.
    Square* square = new Square(&window);
};

// Room on each side for the largest motion below: a shift of 50 fits within 60.
const QMargins reach(60, 60, 60, 60);

} // namespace

Q_DECLARE_METATYPE(MotionLook)

class TestMotionEffect : public QObject {
    Q_OBJECT
private slots:
    void paintsTheWidgetWhereItsLookPutsIt_data()
    {
        QTest::addColumn<MotionLook>("look");
        QTest::addColumn<QPoint>("lit");
        QTest::addColumn<QPoint>("dark");
        QTest::addColumn<int>("litGrey");

        // The look lists opacity, offset, scale and turn. Shifted by 50, the square covers x 130
        // to 170, so 160 is lit and 90, inside its old place, is dark.
        QTest::newRow("shifted beyond its own rect") << MotionLook{1, {50, 0}} << QPoint(160, 100) << QPoint(90, 100) << 255;
        QTest::newRow("scaled about its centre") << MotionLook{1, {}, 2} << QPoint(65, 65) << QPoint(55, 55) << 255;
        QTest::newRow("shrunk about its centre") << MotionLook{1, {}, 0.5} << QPoint(100, 100) << QPoint(85, 85) << 255;
        // At 45 degrees the corners lie about 28 from the centre, so the top one reaches y 72 and
        // lights (100, 76), while the old corner area at (82, 82) falls dark.
        QTest::newRow("turned an eighth") << MotionLook{1, {}, 1, 0.125} << QPoint(100, 76) << QPoint(82, 82) << 255;
        QTest::newRow("half faded") << MotionLook{0.5} << QPoint(100, 100) << QPoint(70, 70) << 128;
        QTest::newRow("opacity beyond one is clamped") << MotionLook{1.087} << QPoint(100, 100) << QPoint(70, 70) << 255;
    }

    void paintsTheWidgetWhereItsLookPutsIt()
    {
        QFETCH(MotionLook, look);
        QFETCH(QPoint, lit);
        QFETCH(QPoint, dark);
        QFETCH(int, litGrey);
        Page page;
        applyMotion(page.square, look, reach);
        QVERIFY(qAbs(page.greyAt(lit) - litGrey) <= 2);
        QCOMPARE(page.greyAt(dark), 0);
    }

    void aTransparentLookPaintsNothing()
    {
        Page page;
        applyMotion(page.square, MotionLook{0, {}, 0.965}, reach);
        QCOMPARE(page.greyAt({100, 100}), 0);
    }

    // A widget at rest carries no effect, so it paints as cheaply as any other.
    void aLookAtRestTakesTheEffectAway()
    {
        Page page;
        applyMotion(page.square, MotionLook{0.3, {0, 12}}, reach);
        QVERIFY(qobject_cast<MotionEffect*>(page.square->graphicsEffect()));
        QCOMPARE(motionOf(page.square).offset, QPointF(0, 12));
        // A default look is at rest, and motionOf must report rest even with no effect left to
        // ask.
        applyMotion(page.square, MotionLook{}, reach);
        QVERIFY(!page.square->graphicsEffect());
        QVERIFY(motionOf(page.square).isAtRest());
        QCOMPARE(page.greyAt({100, 100}), 255);
    }

    // A widget that grows needs more room for the same motion: a later reach replaces the first.
    void aNewReachReplacesTheOld()
    {
        Page page;
        applyMotion(page.square, MotionLook{0.5}, QMargins(4, 4, 4, 4));
        applyMotion(page.square, MotionLook{0.6}, QMargins(9, 9, 9, 9));
        QCOMPARE(qobject_cast<MotionEffect*>(page.square->graphicsEffect())->reach(), QMargins(9, 9, 9, 9));
    }

    void itsAreaIsTheWidgetAndItsReach()
    {
        MotionEffect effect(QMargins(3, 4, 5, 6));
        // Left and top move out by 3 and 4 to (7, 6); the width becomes 40 + 3 + 5 and the height
        // 20 + 4 + 6.
        QCOMPARE(effect.boundingRectFor(QRectF(10, 10, 40, 20)), QRectF(7, 6, 48, 30));
    }
};

QTEST_MAIN(TestMotionEffect)
#include "tst_motion_effect.moc"
