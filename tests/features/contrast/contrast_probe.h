#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// Contrast of what a screen actually paints, read back from its pixels with the relative
// luminance and contrast ratio of WCAG 2.1.
namespace corvane::test {

[[nodiscard]] double relativeLuminance(const QColor& color);
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);
// At least 24 px, or at least 18.66 px and bold: such text needs 3:1 instead of 4.5:1.
[[nodiscard]] bool isLargeText(const QFont& font);
// `ink` (which may be translucent) as it lands on `ground`.
[[nodiscard]] QColor composited(const QColor& ink, const QColor& ground);

// The colour painted behind text of `ink` in `box` of `image`. The box holds glyphs, their
// smoothed edges and the ground; the pixels near the ink are the glyphs, and the edges blend the
// ink into the ground over many shades, each of them rare. So the ground is what is common among
// the rest: every shade (colours binned by 16 per channel) holding at least a tenth of the
// non-ink pixels counts, and of those the one that contrasts least with the ink is taken, so that
// a gradient or picture behind the text is judged where it reads worst.
[[nodiscard]] QColor groundBehind(const QImage& image, const QRect& box, const QColor& ink);

// Why a text may fall short without failing: WCAG exempts inactive controls and decoration.
enum class Exemption { none, disabled, decoration };

struct TextContrast {
    QString element;
    QColor ink;
    QColor ground;
    double ratio = 0;
    bool large = false;
    Exemption exemption = Exemption::none;

    [[nodiscard]] double required() const { return large ? 3.0 : 4.5; }
    [[nodiscard]] bool fails() const { return exemption == Exemption::none && ratio < required(); }
    // One line for a report: element, ink on ground, ratio against what it needs, verdict.
    [[nodiscard]] QString describe() const;
};

// Every visible text under `root` (labels, fields, and the texts of widgets that paint their
// own), measured in `image`, a grab of `root`. Icon glyphs are reported as decoration.
[[nodiscard]] QList<TextContrast> measureTexts(const QWidget& root, const QImage& image);

struct FocusContrast {
    QString element;
    // What a one-pixel line around the control reaches at least: the focus look compared, pixel by
    // pixel, with the same place unfocused.
    double ratio = 0;

    [[nodiscard]] bool fails() const { return ratio < 3.0; }
    [[nodiscard]] QString describe() const;
};

// Focuses every enabled button and field under `root` that the keyboard reaches and compares its
// look with the unfocused one. `root` must be in the active window.
[[nodiscard]] QList<FocusContrast> measureFocus(QWidget& root);

} // namespace corvane::test
