#include "core/ui/effects/gaussian_blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace corvane {
namespace {

constexpr int boxPasses = 3;

// Widths of the box passes whose succession approximates the Gaussian (W. Wells, 1986).
std::array<int, boxPasses> boxRadii(qreal sigma)
{
    const qreal ideal = std::sqrt(12 * sigma * sigma / boxPasses + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal lowerCount = (12 * sigma * sigma - boxPasses * lower * lower - 4 * boxPasses * lower - 3 * boxPasses)
                             / (-4.0 * lower - 4);
    const int m = static_cast<int>(std::lround(lowerCount));
    std::array<int, boxPasses> radii{};
    for (int i = 0; i < boxPasses; ++i)
        radii[i] = ((i < m ? lower : upper) - 1) / 2;
    return radii;
}

// One box pass over `count` source pixels spaced `step` bytes apart, four channels each, edges
// repeated; the result goes to `target` as packed pixels.
void boxLine(const uchar* source, qsizetype step, uchar* target, int count, int radius)
{
    const int window = 2 * radius + 1;
    auto at = [&](int index, int channel) {
        return static_cast<int>(source[std::clamp(index, 0, count - 1) * step + channel]);
    };
    for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += at(i, channel);
        for (int i = 0; i < count; ++i) {
            target[i * 4 + channel] = static_cast<uchar>((sum + window / 2) / window);
            sum += at(i + radius + 1, channel) - at(i - radius, channel);
        }
    }
}

} // namespace

QImage gaussianBlurred(const QImage& image, qreal sigma)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (sigma <= 0 || result.isNull())
        return result;
    const int width = result.width();
    const int height = result.height();
    const qsizetype stride = result.bytesPerLine();
    std::vector<uchar> line(static_cast<size_t>(std::max(width, height)) * 4);
    for (const int radius : boxRadii(sigma)) {
        if (radius <= 0)
            continue;
        for (int y = 0; y < height; ++y) {
            uchar* row = result.scanLine(y);
            boxLine(row, 4, line.data(), width, radius);
            std::copy_n(line.data(), width * 4, row);
        }
        uchar* bits = result.bits();
        for (int x = 0; x < width; ++x) {
            uchar* column = bits + x * 4;
            boxLine(column, stride, line.data(), height, radius);
            for (int y = 0; y < height; ++y)
                std::copy_n(line.data() + y * 4, 4, column + y * stride);
        }
    }
    return result;
}

qreal sigmaForBlurRadius(qreal blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

} // namespace corvane
