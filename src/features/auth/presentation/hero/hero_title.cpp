/*
 * Paints a one-line title in two colours over a blurred halo of its gold part, shrunk when the
 * width is too small. Measures start from the text at its full pixel size, and scaleFor() turns a
 * width into the factor that the height, the origin, the halo and the painting share. glow() keeps
 * the last halo and draws it anew when its key changes. paintedTexts() reports the texts with
 * their places, colours and font without painting.
 */
#include "features/auth/presentation/hero/hero_title.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/effects/gaussian_blur.h"
#include "features/auth/presentation/login_style.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace corvane {
namespace {

QString goldText()
{
    return QString::fromUtf8(HeroTitle::goldRun);
}

QString whiteText()
{
    return QString::fromUtf8(HeroTitle::whiteRun);
}

} // namespace

HeroTitle::HeroTitle(const HeroTitleStyle& st, QWidget* parent) : QWidget(parent), st_(&st)
{
    setAccessibleName(goldText() + whiteText());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Clicks and hovers over the title go to the widget behind it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HeroTitle::setStyle(const HeroTitleStyle& st)
{
    st_ = &st;
    // The size hints follow from the style, so the layout has to ask for them again; update()
    // alone would repaint in the old geometry.
    updateGeometry();
    update();
}

QFont HeroTitle::titleFont() const
{
    // The letter spacing is a share of the pixel size, so it keeps its proportion in any style: 60
    // at 0.02 gives 1.2.
    return TextStyle{st_->pixelSize, QFont::Bold, st_->pixelSize * st_->letterSpacingShare}.font();
}

QSizeF HeroTitle::naturalTextSize() const
{
    const QFontMetricsF metrics(titleFont());
    return {metrics.horizontalAdvance(goldText() + whiteText()), metrics.ascent() + metrics.descent()};
}

qreal HeroTitle::scaleFor(int width) const
{
    const qreal room = width - 2.0 * st_->glowPadding;
    // With a padding of 20 and a natural width of 400, a width of 240 leaves 200 and gives 0.5.
    // The upper bound keeps the text from growing past its style, and the lower one keeps the
    // factor positive when the padding takes up the whole width.
    return std::clamp(room / naturalTextSize().width(), 0.05, 1.0);
}

qreal HeroTitle::scale() const
{
    return scaleFor(width());
}

QSize HeroTitle::sizeHint() const
{
    const QSizeF text = naturalTextSize();
    // Rounding up leaves at least the natural width between the paddings, so at this size the
    // scale is 1.
    return {static_cast<int>(std::ceil(text.width())) + 2 * st_->glowPadding,
            static_cast<int>(std::ceil(text.height())) + 2 * st_->verticalPadding};
}

QSize HeroTitle::minimumSizeHint() const
{
    // Leaves 40 pixels for the text, so a narrow layout shrinks the title instead of being held
    // open by it.
    return {2 * st_->glowPadding + 40, heightForWidth(2 * st_->glowPadding + 40)};
}

int HeroTitle::heightForWidth(int width) const
{
    return static_cast<int>(std::ceil(naturalTextSize().height() * scaleFor(width))) + 2 * st_->verticalPadding;
}

const QPixmap& HeroTitle::glow(qreal scale)
{
    const qreal dpr = devicePixelRatioF();
    const QString key = QStringLiteral("%1:%2:%3").arg(st_->pixelSize).arg(scale).arg(dpr);
    if (key == glowKey_)
        return glow_;
    const QFontMetricsF metrics(titleFont());
    const qreal sigma = st_->pixelSize * st_->glowSigmaShare * scale;
    // A Gaussian has all but faded out at three sigma, so the halo is not cut off at the image's
    // edge. Pixel size 60, share 0.2 and scale 0.5 give a sigma of 6 and a margin of 18.
    const qreal margin = std::ceil(3 * sigma);
    const QSizeF logical(metrics.horizontalAdvance(goldText()) * scale + 2 * margin,
                         (metrics.ascent() + metrics.descent()) * scale + 2 * margin);
    QImage image((logical * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is read for the blur.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(dpr, dpr);
        // The margin comes before the text's scale because sigma already includes that scale.
        painter.translate(margin, margin);
        painter.scale(scale, scale);
        painter.setFont(titleFont());
        painter.setPen(st_->glow);
        painter.drawText(QPointF(0, metrics.ascent()), goldText());
    }
    // The blur works on device pixels, so sigma grows with the pixel ratio.
    glow_ = QPixmap::fromImage(gaussianBlurred(image, sigma * dpr));
    glow_.setDevicePixelRatio(dpr);
    glowKey_ = key;
    return glow_;
}

QPointF HeroTitle::textOrigin() const
{
    return {static_cast<qreal>(st_->glowPadding), (height() - naturalTextSize().height() * scale()) / 2};
}

QList<PaintedText> HeroTitle::paintedTexts() const
{
    const qreal s = scale();
    const QFontMetricsF metrics(titleFont());
    QFont shown = titleFont();
    // Rounding a small size could give 0, which is not a valid pixel size.
    shown.setPixelSize(std::max(1, qRound(titleFont().pixelSize() * s)));
    const QPointF origin = textOrigin();
    const QSizeF gold(metrics.horizontalAdvance(goldText()) * s, naturalTextSize().height() * s);
    const QSizeF white(metrics.horizontalAdvance(whiteText()) * s, gold.height());
    // The gold text is reported trimmed, but its rectangle keeps the full advance, so the white
    // one begins where it is painted.
    return {{goldText().trimmed(), QRectF(origin, gold), Theme::gold, shown},
            {whiteText(), QRectF(origin + QPointF(gold.width(), 0), white), Theme::nearWhite, shown}};
}

void HeroTitle::paintEvent(QPaintEvent*)
{
    const qreal s = scale();
    const QFontMetricsF metrics(titleFont());
    const qreal textHeight = (metrics.ascent() + metrics.descent()) * s;
    const QPointF origin = textOrigin();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPixmap& halo = glow(s);
    // Gets the margin back from the halo's logical size, so that the blurred text lies right
    // behind the sharp one.
    const qreal margin = (halo.deviceIndependentSize().height() - textHeight) / 2;
    painter.drawPixmap(origin - QPointF(margin, margin), halo);

    painter.translate(origin);
    // From here on offsets are in unscaled units, so the metrics are used without s.
    painter.scale(s, s);
    painter.setFont(titleFont());
    painter.setPen(Theme::gold);
    painter.drawText(QPointF(0, metrics.ascent()), goldText());
    painter.setPen(Theme::nearWhite);
    painter.drawText(QPointF(metrics.horizontalAdvance(goldText()), metrics.ascent()), whiteText());
}

} // namespace corvane
