/*
 * Blends one noise picture twice, once with keepWithin and once with QPainter in DestinationIn
 * mode, and requires the two results to match pixel for pixel. Image and mask come from fixed
 * seeds, so a failure shows up again on the next run. Each data row sets where the image lies
 * inside the mask.
 */
#include "core/ui/effects/alpha_mask.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <array>

using corvane::keepWithin;

namespace {

// Premultiplied pixels of every kind: clear, opaque, and faint colours.
QImage noise(QSize size, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = std::array{0, 255, int(random.bounded(256))}[random.bounded(3)];
            image.setPixel(x, y, qPremultiply(qRgba(random.bounded(256), random.bounded(256), random.bounded(256), alpha)));
        }
    }
    return image;
}

} // namespace

class TestAlphaMask : public QObject {
    Q_OBJECT
private slots:
    // The same pixels as the raster engine's DestinationIn, which it would spread over threads.
    void matchesDrawingTheMaskInDestinationIn_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("the mask's own size") << QPoint(0, 0);
        QTest::newRow("a part inside a larger mask") << QPoint(7, 3);
    }

    void matchesDrawingTheMaskInDestinationIn()
    {
        QFETCH(QPoint, at);
        const QImage mask = noise(QSize(64, 48), 1);
        // At (7, 3) the image is 50 x 42, so the mask reaches past it on all four sides.
        const QImage image = noise(QSize(64, 48) - QSize(at.x(), at.y()) * 2, 2);
        QImage expected = image;
        {
            QPainter painter(&expected);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            // Cutting the mask at the offset puts its pixel `at` on the image's (0, 0).
            painter.drawImage(QPoint(0, 0), mask.copy(QRect(at, image.size())));
        }
        QImage kept = image;
        keepWithin(kept, mask, at);
        QCOMPARE(kept, expected);
    }
};

QTEST_GUILESS_MAIN(TestAlphaMask)
#include "tst_alpha_mask.moc"
