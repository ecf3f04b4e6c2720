#pragma once

#include <QImage>

namespace corvane {

// `image` blurred with a Gaussian of `sigma` pixels in both directions (three box passes: within
// a few percent of the true kernel from a sigma of about 4 up, somewhat softer below, where box
// widths are coarse). Pixels beyond the edges repeat the edge, so a blurred backdrop does not
// darken towards its borders. The result is premultiplied ARGB.
[[nodiscard]] QImage gaussianBlurred(const QImage& image, qreal sigma);

// The sigma of a soft shadow drawn with a blur radius, as design tools state them.
[[nodiscard]] qreal sigmaForBlurRadius(qreal blurRadius);

} // namespace corvane
