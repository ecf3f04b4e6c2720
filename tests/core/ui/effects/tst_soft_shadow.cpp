/*
 * Paints soft shadows into transparent images and judges them by alpha alone, so that what is
 * measured comes from the shadow and nothing behind it. A Scene bundles a shadow with its box,
 * corner radius and pixel ratio; picture() renders it and alphaAt() samples it in logical
 * coordinates. The cases check the falloff around the box, the inputs that must leave no mark, and
 * that a shadow left in the pixmap cache is not reused for a different one.
 */
#include "core/ui/effects/gaussian_blur.h"
#include "core/ui/effects/soft_shadow.h"

#include <QPainter>
#include <QPixmapCache>
#include <QTest>

using corvane::paintSoftShadow;
using corvane::sigmaForBlurRadius;
using corvane::SoftShadow;

namespace {

// The default box leaves 150 free at the sides and 120 above and below on the 600 by 480 canvas,
// enough for the widest fade tested, about 66 at a blur radius of 36.
struct Scene {
    SoftShadow shadow;
    qreal ratio = 1;
    QRectF box = QRectF(150, 120, 300, 240);
    qreal cornerRadius = 12;
};

QImage picture(const Scene& scene)
{
    QImage image((QSizeF(600, 480) * scene.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that painting uses logical units at either ratio.
    image.setDevicePixelRatio(scene.ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintSoftShadow(painter, scene.box, scene.cornerRadius, scene.shadow);
    return image;
}

int alphaAt(const QImage& image, QPointF logical)
{
    // pixel() counts device pixels, so at ratio 2 the logical point (300, 240) is read at (600,
    // 480).
    return qAlpha(image.pixel((logical * image.devicePixelRatio()).toPoint()));
}

const SoftShadow glow{QColor(214, 179, 90, 80), 18, 1, {}};

} // namespace

Q_DECLARE_METATYPE(Scene)

class TestSoftShadow : public QObject {
    Q_OBJECT
private slots:
    void fadesAroundTheGrownAndMovedBox_data()
    {
        QTest::addColumn<qreal>("blurRadius");
        QTest::addColumn<qreal>("spread");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("plain") << 20.0 << 0.0 << QPointF() << 1.0;
        QTest::newRow("spread") << 20.0 << 10.0 << QPointF() << 1.0;
        QTest::newRow("shrunk and moved down") << 36.0 << -6.0 << QPointF(0, 16) << 1.0;
        QTest::newRow("twice the pixels") << 20.0 << 4.0 << QPointF(8, -5) << 2.0;
    }

    void fadesAroundTheGrownAndMovedBox()
    {
        QFETCH(qreal, blurRadius);
        QFETCH(qreal, spread);
        QFETCH(QPointF, offset);
        QFETCH(qreal, ratio);
        const QColor color(0, 0, 0, 200);
        const Scene scene{{color, blurRadius, spread, offset}, ratio};
        const QImage image = picture(scene);
        // The outline the blur is centred on. For the shrunk row the box moves down 16 and loses 6
        // on each side, giving (156, 142) with size 288 by 228.
        const QRectF shape = scene.box.translated(offset).adjusted(-spread, -spread, spread, spread);

        // Full strength deep inside, about half on the shape's straight edges.
        QVERIFY(std::abs(alphaAt(image, shape.center()) - color.alpha()) <= 2);
        // Edges are sampled at their middles, far from the rounded corners, where a blurred
        // straight edge keeps half its strength: 100 of 200 here.
        const QPointF topMiddle(shape.center().x(), shape.top());
        const QPointF leftMiddle(shape.left(), shape.center().y());
        for (const QPointF edge : {topMiddle, leftMiddle}) {
            const int alpha = alphaAt(image, edge);
            QVERIFY2(std::abs(alpha - color.alpha() / 2) <= 20, qPrintable(QString::number(alpha)));
        }
        // Outward from the right edge it fades smoothly to nothing, never cut off while still showing.
        const qreal sigma = sigmaForBlurRadius(blurRadius);
        // Starting from full strength holds the first sample to the same rule as the rest: no step
        // outward may be darker than the one before.
        int previous = color.alpha();
        for (qreal out = 0; out <= 3 * sigma + 2; out += 1) {
            const int alpha = alphaAt(image, QPointF(shape.right() + out, shape.center().y()));
            QVERIFY(alpha <= previous);
            // With alpha 200 this asks for more than 10 within one sigma, so a fade that ends too
            // early fails.
            if (out <= sigma)
                QVERIFY(alpha > color.alpha() / 20);
            if (out >= 2.5 * sigma)
                QVERIFY2(alpha <= 3, qPrintable(QStringLiteral("%1 at %2").arg(alpha).arg(out)));
            previous = alpha;
        }
        QCOMPARE(alphaAt(image, shape.topLeft() - QPointF(3 * sigma + 2, 3 * sigma + 2)), 0);
    }

    void drawsNothingInvisible_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("transparent colour") << Scene{{QColor(0, 0, 0, 0), 20, 4, {}}};
        // The box has no width, and the blur alone must not make it visible.
        QTest::newRow("empty box") << Scene{{Qt::black, 10, 0, {}}, 1, QRectF(10, 10, 0, 20)};
    }

    void drawsNothingInvisible()
    {
        QFETCH(Scene, scene);
        const QImage image = picture(scene);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }

    // Once one glow is cached, a glow that differs in anything that shows is drawn anew.
    void cachesEachKindOfShadowApart_data()
    {
        QTest::addColumn<Scene>("other");
        // Each row changes one thing from the glow, so a cache key that left it out would hand
        // back the glow's picture.
        QTest::newRow("colour") << Scene{{QColor(214, 179, 90, 160), 18, 1, {}}};
        QTest::newRow("blur radius") << Scene{{glow.color, 30, 1, {}}};
        QTest::newRow("spread") << Scene{{glow.color, 18, 6, {}}};
        QTest::newRow("pixel ratio") << Scene{glow, 2};
        QTest::newRow("box size") << Scene{glow, 1, QRectF(150, 120, 200, 240)};
        QTest::newRow("corner radius") << Scene{glow, 1, QRectF(150, 120, 300, 240), 30};
    }

    void cachesEachKindOfShadowApart()
    {
        QFETCH(Scene, other);
        QPixmapCache::clear();
        // The reference is drawn with an empty cache, so it cannot be an earlier row's picture.
        const QImage drawnAlone = picture(other);
        QPixmapCache::clear();
        const QImage first = picture(Scene{glow});
        QCOMPARE(picture(Scene{glow}), first);
        // The glow is cached by now, and the other shadow must still match its reference.
        QCOMPARE(picture(other), drawnAlone);
    }
};

QTEST_MAIN(TestSoftShadow)
#include "tst_soft_shadow.moc"
