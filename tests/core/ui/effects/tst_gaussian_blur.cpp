#include "core/ui/effects/gaussian_blur.h"

#include <QTest>

#include <cmath>

using corvane::gaussianBlurred;
using corvane::sigmaForBlurRadius;

namespace {

// The spread (variance) of the red channel along row `y`, weighted by its values, and its centre.
std::pair<qreal, qreal> centreAndVariance(const QImage& image, int y)
{
    qreal total = 0;
    qreal moment = 0;
    for (int x = 0; x < image.width(); ++x) {
        total += qRed(image.pixel(x, y));
        moment += (x + 0.5) * qRed(image.pixel(x, y));
    }
    const qreal centre = moment / total;
    qreal variance = 0;
    for (int x = 0; x < image.width(); ++x)
        variance += (x + 0.5 - centre) * (x + 0.5 - centre) * qRed(image.pixel(x, y));
    return {centre, variance / total};
}

} // namespace

class TestGaussianBlur : public QObject {
    Q_OBJECT
private slots:
    void spreadsAStripeBySigma_data()
    {
        QTest::addColumn<qreal>("sigma");
        // From the smallest the application asks for (the frosted backdrop's, at a quarter scale).
        for (const qreal sigma : {4.5, 6.0, 9.0, 14.5})
            QTest::addRow("sigma %g", sigma) << sigma;
    }

    // A white stripe eight pixels wide on black, blurred: it keeps its centre and its brightness,
    // and its spread grows by sigma squared, as a true Gaussian's would.
    void spreadsAStripeBySigma()
    {
        QFETCH(qreal, sigma);
        constexpr int stripe = 8;
        QImage image(200, 5, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 96; x < 96 + stripe; ++x)
                image.setPixelColor(x, y, Qt::white);

        const QImage blurred = gaussianBlurred(image, sigma);
        QCOMPARE(blurred.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(blurred.size(), image.size());
        const auto [before, stripeVariance] = centreAndVariance(image, 2);
        const auto [centre, variance] = centreAndVariance(blurred, 2);
        QVERIFY(std::abs(centre - before) < 0.5);
        const qreal expected = stripeVariance + sigma * sigma;
        QVERIFY2(std::abs(variance - expected) < 0.06 * expected,
                 qPrintable(QStringLiteral("variance %1, expected %2").arg(variance).arg(expected)));
        // Symmetric about the stripe: what spreads left equals what spreads right.
        for (int d = 1; d < 3 * sigma; ++d)
            QVERIFY(std::abs(qRed(blurred.pixel(95 - d, 2)) - qRed(blurred.pixel(104 + d, 2))) <= 1);
    }

    // Colour never outruns coverage: a red square on transparent blurs into fainter red, with no
    // dark or bright fringe, so a blurred glow composes cleanly over anything.
    void blursCoverageWithColour()
    {
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 30; y < 70; ++y)
            for (int x = 30; x < 70; ++x)
                image.setPixelColor(x, y, QColor(255, 0, 0));
        const QImage blurred = gaussianBlurred(image, 4);
        int translucent = 0;
        for (int y = 0; y < blurred.height(); ++y) {
            for (int x = 0; x < blurred.width(); ++x) {
                const QRgb pixel = blurred.pixel(x, y);
                const int alpha = qAlpha(pixel);
                QVERIFY(std::abs(qRed(pixel) - alpha) <= 1);
                QCOMPARE(qGreen(pixel), 0);
                if (alpha > 0 && alpha < 255)
                    ++translucent;
            }
        }
        QVERIFY(translucent > 40 * 4 * 8);
        QCOMPARE(qAlpha(blurred.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(blurred.pixel(50, 50)), 255);
    }

    void leavesThePictureAloneWithoutSigma_data()
    {
        QTest::addColumn<qreal>("sigma");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -3.0;
    }

    void leavesThePictureAloneWithoutSigma()
    {
        QFETCH(qreal, sigma);
        QImage image(7, 5, QImage::Format_RGB32);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                image.setPixelColor(x, y, QColor(x * 30, y * 50, 90));
        QCOMPARE(gaussianBlurred(image, sigma), image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(gaussianBlurred(QImage(), 5).isNull());
    }

    void sigmaOfABlurRadius_data()
    {
        QTest::addColumn<qreal>("blurRadius");
        QTest::addColumn<qreal>("sigma");
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("negative") << -4.0 << 0.0;
        // The convention of design tools: the radius over the square root of three, plus a half.
        QTest::newRow("20") << 20.0 << 20 / std::sqrt(3.0) + 0.5;
        QTest::newRow("36") << 36.0 << 36 / std::sqrt(3.0) + 0.5;
    }

    void sigmaOfABlurRadius()
    {
        QFETCH(qreal, blurRadius);
        QFETCH(qreal, sigma);
        QVERIFY(std::abs(sigmaForBlurRadius(blurRadius) - sigma) < 1e-3);
    }
};

QTEST_MAIN(TestGaussianBlur)
#include "tst_gaussian_blur.moc"
