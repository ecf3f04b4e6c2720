#pragma once

#include <QImage>
#include <QPoint>

namespace corvane {

// Scales every pixel of `image`, colour and alpha, by the alpha of `mask` at `at` + the pixel's
// place: the image is kept where the mask is opaque, dropped where it is clear and faded at its
// soft edges, as drawing the mask over it in DestinationIn mode would (with the same rounding).
// Done here because the raster engine spreads such a drawing over worker threads and waits for
// them once the picture is 96 rows or taller. Both are premultiplied ARGB; the mask covers the image.
void keepWithin(QImage& image, const QImage& mask, QPoint at = {});

} // namespace corvane
