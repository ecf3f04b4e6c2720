#include "core/ui/effects/breathing_glow.h"

#include <QPainter>
#include <QTest>

using corvane::BreathingGlow;
using corvane::paintSoftShadow;
using corvane::SoftShadow;

namespace {

const QColor gold(214, 179, 90);

QColor gilded(qreal opacity)
{
    QColor color = gold;
    color.setAlphaF(float(opacity));
    return color;
}

// The breath of a card's frame: fainter, tighter and sharper at 0; stronger, wider, softer at 1.
const SoftShadow rest{gilded(0.07), 20, 1, {}};
const SoftShadow full{gilded(0.18), 38, 2.5, {0, 6}};

template <typename Paint>
QImage picture(qreal ratio, Paint paint)
{
    QImage image((QSizeF(700, 600) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    return image;
}

int alphaAt(const QImage& image, QPointF logical)
{
    return qAlpha(image.pixel((logical * image.devicePixelRatio()).toPoint()));
}

const QRectF card(120, 90, 440, 400);
constexpr qreal radius = 34;
// Beside each edge's middle, near a corner, and on the long edges far from both ends.
const QList<QPointF> probes{{110, 290}, {340, 80}, {570, 290}, {340, 500}, {112, 84}, {566, 497}, {200, 82}, {480, 505}};

} // namespace

class TestBreathingGlow : public QObject {
    Q_OBJECT
private slots:
    void itsShadowMovesLinearlyBetweenTheEnds_data()
    {
        QTest::addColumn<qreal>("t");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<qreal>("blur");
        QTest::addColumn<qreal>("spread");
        QTest::addColumn<qreal>("offsetY");
        QTest::newRow("start") << 0.0 << 0.07 << 20.0 << 1.0 << 0.0;
        QTest::newRow("middle") << 0.5 << 0.125 << 29.0 << 1.75 << 3.0;
        QTest::newRow("end") << 1.0 << 0.18 << 38.0 << 2.5 << 6.0;
        QTest::newRow("beyond the end is held") << 1.4 << 0.18 << 38.0 << 2.5 << 6.0;
    }

    void itsShadowMovesLinearlyBetweenTheEnds()
    {
        QFETCH(qreal, t);
        QFETCH(qreal, opacity);
        QFETCH(qreal, blur);
        QFETCH(qreal, spread);
        QFETCH(qreal, offsetY);
        const SoftShadow shadow = BreathingGlow(rest, full).at(t);
        QVERIFY(qAbs(shadow.color.alphaF() - opacity) < 0.003);
        QCOMPARE(shadow.color.rgb(), gold.rgb());
        QCOMPARE(shadow.blurRadius, blur);
        QCOMPARE(shadow.spread, spread);
        QCOMPARE(shadow.offset, QPointF(0, offsetY));
    }

    // At its ends it draws what a soft shadow of that end draws, though a large box is stretched
    // from a small picture: the stretched edges must not show.
    void atItsEndsItMatchesTheSoftShadow_data()
    {
        QTest::addColumn<qreal>("t");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("rest") << 0.0 << 1.0;
        QTest::newRow("full") << 1.0 << 1.0;
        QTest::newRow("full on a 2x screen") << 1.0 << 2.0;
    }

    void atItsEndsItMatchesTheSoftShadow()
    {
        QFETCH(qreal, t);
        QFETCH(qreal, ratio);
        BreathingGlow glow(rest, full);
        const QImage breathing = picture(ratio, [&](QPainter& painter) { glow.paint(painter, card, radius, t); });
        const QImage steady = picture(ratio, [&](QPainter& painter) {
            paintSoftShadow(painter, card, radius, glow.at(t));
        });
        for (const QPointF& probe : probes) {
            QVERIFY2(qAbs(alphaAt(breathing, probe) - alphaAt(steady, probe)) <= 2,
                     qPrintable(QStringLiteral("at %1,%2: %3 vs %4")
                                    .arg(probe.x())
                                    .arg(probe.y())
                                    .arg(alphaAt(breathing, probe))
                                    .arg(alphaAt(steady, probe))));
        }
        QVERIFY(alphaAt(breathing, {110, 290}) > 0);
    }

    void inBetweenItLiesBetweenItsNeighbours()
    {
        BreathingGlow glow(rest, full);
        // Just outside the card's edge, where neighbouring steps differ by more than rounding.
        const auto alphaFor = [&](qreal t) {
            return alphaAt(picture(1, [&](QPainter& painter) { glow.paint(painter, card, radius, t); }), {114, 290});
        };
        const int low = alphaFor(0.25);
        const int middle = alphaFor(0.375);
        const int high = alphaFor(0.5);
        QVERIFY(low < middle && middle < high);
    }

    void strengthFadesTheWholeGlow()
    {
        BreathingGlow glow(rest, full);
        const auto alphaWith = [&](qreal strength) {
            return alphaAt(picture(1, [&](QPainter& painter) { glow.paint(painter, card, radius, 1, strength); }),
                           {110, 290});
        };
        QCOMPARE(alphaWith(0), 0);
        QVERIFY(qAbs(alphaWith(0.5) * 2 - alphaWith(1)) <= 2);
    }

    // Around a box that hides it, the glow's middle is left out, and only the middle.
    void theMiddleHiddenByTheBoxIsNotDrawn()
    {
        BreathingGlow hidden(rest, full, BreathingGlow::Middle::hiddenByTheBox);
        BreathingGlow shown(rest, full);
        const QImage ring = picture(1, [&](QPainter& painter) { hidden.paint(painter, card, radius, 1); });
        const QImage whole = picture(1, [&](QPainter& painter) { shown.paint(painter, card, radius, 1); });
        QCOMPARE(alphaAt(ring, card.center()), 0);
        QVERIFY(alphaAt(whole, card.center()) > 0);
        for (const QPointF& probe : probes)
            QCOMPARE(alphaAt(ring, probe), alphaAt(whole, probe));
    }

    // Told to end by 22 px beyond its box (moved down 6 px by its offset at t = 1), the glow is whole
    // close to the box and gone from there.
    void itFadesOutWhereItIsToldToEnd()
    {
        BreathingGlow ending(rest, full);
        ending.setFadeOut(22);
        BreathingGlow free(rest, full);
        const QImage ended = picture(1, [&](QPainter& painter) { ending.paint(painter, card, radius, 1); });
        const QImage whole = picture(1, [&](QPainter& painter) { free.paint(painter, card, radius, 1); });
        const QPointF near(card.left() - 4, card.center().y());
        QVERIFY(qAbs(alphaAt(ended, near) - alphaAt(whole, near)) <= 1);
        for (const QPointF& beyond : {QPointF(card.left() - 23, card.center().y()), QPointF(card.center().x(), card.bottom() + 6 + 23),
                                      QPointF(card.left() - 17, card.top() - 17)}) {
            QCOMPARE(alphaAt(ended, beyond), 0);
            QVERIFY(alphaAt(whole, beyond) > 0);
        }
    }

    // A box smaller than its corners and blur is drawn whole, not stretched.
    void aSmallBoxIsDrawnWhole()
    {
        BreathingGlow glow(SoftShadow{gilded(0.3), 18, 0.5, {}});
        const QRectF logo(300, 250, 82, 82);
        const QImage breathing = picture(1, [&](QPainter& painter) { glow.paint(painter, logo, 22, 0); });
        const QImage steady = picture(1, [&](QPainter& painter) { paintSoftShadow(painter, logo, 22, glow.at(0)); });
        for (const QPointF& probe : {QPointF(295, 290), QPointF(341, 245), QPointF(296, 246), QPointF(390, 340)})
            QVERIFY(qAbs(alphaAt(breathing, probe) - alphaAt(steady, probe)) <= 2);
    }
};

QTEST_MAIN(TestBreathingGlow)
#include "tst_breathing_glow.moc"
