#include "core/ui/effects/alpha_mask.h"

namespace corvane {
namespace {

// A premultiplied pixel times alpha / 255, both pairs of channels at once, rounded as Qt does.
QRgb scaled(QRgb pixel, uint alpha)
{
    uint redBlue = (pixel & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((pixel >> 8) & 0xff00ff) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return redBlue | alphaGreen;
}

} // namespace

void keepWithin(QImage& image, const QImage& mask, QPoint at)
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied && mask.format() == QImage::Format_ARGB32_Premultiplied);
    Q_ASSERT(mask.rect().contains(QRect(at, image.size())));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* coverage = reinterpret_cast<const QRgb*>(mask.constScanLine(y + at.y())) + at.x();
        for (int x = 0; x < image.width(); ++x) {
            const uint alpha = qAlpha(coverage[x]);
            if (alpha != 255)
                line[x] = alpha == 0 ? 0 : scaled(line[x], alpha);
        }
    }
}

} // namespace corvane
