#pragma once

#include "core/ui/effects/soft_shadow.h"

#include <QPixmap>

#include <vector>

class QPainter;

namespace corvane {

// A soft glow around a rounded box that moves between two shadows with one value t (0..1): the
// colour's opacity, blur, spread and offset each go linearly from `at0` to `at1` (both of one
// colour). It is drawn from a few blurred pictures made once per corner radius and device pixel
// ratio, blending the two nearest to t; a large box is drawn from pieces of a small one, its
// corners as they are and its straight middles repeated, so neither the frame rate nor the size of
// the box makes it blur again, and no piece is stretched.
class BreathingGlow {
public:
    // Whether what the glow is around hides its middle, which then need not be drawn.
    enum class Middle { shown, hiddenByTheBox };

    BreathingGlow(const SoftShadow& at0, const SoftShadow& at1, Middle middle = Middle::shown);
    // One steady glow.
    explicit BreathingGlow(const SoftShadow& shadow, Middle middle = Middle::shown)
        : BreathingGlow(shadow, shadow, middle)
    {
    }

    // The glow fades out to nothing by `distance` beyond the box, moved by its offset, so that it
    // ends softly inside the room its owner leaves it rather than at a hard edge.
    void setFadeOut(qreal distance);

    // `strength` multiplies the opacity, so a glow can fade out as a whole.
    void paint(QPainter& painter, const QRectF& box, qreal cornerRadius, qreal t, qreal strength = 1);
    // The shadow at t, as a SoftShadow would draw it.
    [[nodiscard]] SoftShadow at(qreal t) const;
    // How far beyond the box any t may reach, offset included.
    [[nodiscard]] qreal reach() const;

private:
    struct Step {
        qreal t;
        QPixmap picture;
        // Distance from the picture's edge to the box it was made for.
        qreal margin;
    };

    void prepare(QSizeF box, qreal cornerRadius, qreal dpr);
    void paintStep(QPainter& painter, const Step& step, const QRectF& box, qreal t, qreal opacity) const;

    SoftShadow at0_;
    SoftShadow at1_;
    Middle middle_;
    // No fading out unless set.
    qreal fadeOut_ = -1;
    std::vector<Step> steps_;
    qreal preparedRadius_ = -1;
    qreal preparedDpr_ = 0;
    QSizeF preparedBox_;
};

} // namespace corvane
