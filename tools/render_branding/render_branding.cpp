// Renders a branding picture from its vector source:
//   render_branding <source.svg> <target.png> <width> <height> [--grain <levels>]
// --grain adds a fixed, seeded film grain of up to <levels> steps per channel, which also keeps
// the long dark gradients of a background from banding in eight bits.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

int fail(const char* message, const QString& detail = {})
{
    std::fprintf(stderr, "render_branding: %s%s%s\n", message, detail.isEmpty() ? "" : ": ",
                 detail.toLocal8Bit().constData());
    return 1;
}

void addGrain(QImage& image, int levels)
{
    std::mt19937 random(20260101u);
    std::uniform_int_distribution<int> step(-levels, levels);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            if (qAlpha(pixel) != 255)
                continue;
            // One step for all three channels: grain in brightness, not in colour.
            const int delta = step(random);
            row[x] = qRgb(std::clamp(qRed(pixel) + delta, 0, 255), std::clamp(qGreen(pixel) + delta, 0, 255),
                          std::clamp(qBlue(pixel) + delta, 0, 255));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 5 && !(args.size() == 7 && args.at(5) == QLatin1String("--grain")))
        return fail("usage: render_branding <source.svg> <target.png> <width> <height> [--grain <levels>]");

    bool widthOk = false;
    bool heightOk = false;
    const int width = args.at(3).toInt(&widthOk);
    const int height = args.at(4).toInt(&heightOk);
    if (!widthOk || !heightOk || width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return fail("width and height must be whole numbers from 1 to 16384");
    int grain = 0;
    if (args.size() == 7) {
        bool grainOk = false;
        grain = args.at(6).toInt(&grainOk);
        if (!grainOk || grain < 0 || grain > 32)
            return fail("grain must be a whole number from 0 to 32");
    }

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid())
        return fail("cannot read the SVG source", args.at(1));

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (grain > 0)
        addGrain(image, grain);
    if (!image.save(args.at(2), "PNG"))
        return fail("cannot write the picture", args.at(2));
    return 0;
}
