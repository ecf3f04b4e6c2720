#pragma once

#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/implicit_transition.h"
#include "core/ui/effects/breathing_glow.h"
#include "core/ui/effects/soft_shadow.h"
#include "features/auth/presentation/login_style.h"

#include <QImage>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <QWidget>

#include <optional>

namespace corvane {

// The product emblem: the logo asset in a rounded square of its style's edge, a thin gold outline
// and a gold glow. The widget leaves the style's glow margin around the square for the glow.
//
// It comes in once (a short grow and untwist after it is first shown), then breathes: the glow and
// the outline rise and fall, and a band of light crosses the square every few seconds. Under the
// pointer it lifts, grows a little and glows stronger. Clicks pass through to what lies beneath.
class OfficialLogo : public QWidget {
    Q_OBJECT
public:
    explicit OfficialLogo(const OfficialLogoStyle& st, QWidget* parent = nullptr);

    [[nodiscard]] int edge() const { return st_->edge; }
    void setStyle(const OfficialLogoStyle& st);
    [[nodiscard]] QSize sizeHint() const override;

    static constexpr auto assetPath = ":/assets/branding/corvane_one_official_logo.png";

    // What the present frame shows.
    [[nodiscard]] qreal entranceScale() const;
    // Whole turns, positive clockwise.
    [[nodiscard]] qreal entranceTurns() const;
    // The eased breathing value, 0..1.
    [[nodiscard]] qreal ambient() const;
    // Where the light sweep is in its cycle, 0..1.
    [[nodiscard]] qreal sweep() const { return sweepController_.value(); }
    [[nodiscard]] bool isHovered() const { return hovered_; }
    [[nodiscard]] qreal hoverScale() const { return hoverScale_.value(); }
    // How far hover raises the logo, in pixels.
    [[nodiscard]] qreal hoverLift() const;
    [[nodiscard]] SoftShadow goldGlow() const;
    [[nodiscard]] SoftShadow paleGlow() const;
    [[nodiscard]] qreal outlineOpacity() const;
    // The horizontal shift of the light band's layer while the band is drawn.
    [[nodiscard]] std::optional<qreal> sweepShift() const;
    // The light band's corners while it is drawn, in the square's own coordinates (0..edge), before
    // the clip to the rounded square.
    [[nodiscard]] std::optional<QPolygonF> sweepBand() const;

    [[nodiscard]] const AnimationController& entranceController() const { return entranceController_; }
    [[nodiscard]] const AnimationController& ambientController() const { return ambientController_; }
    [[nodiscard]] const AnimationController& sweepController() const { return sweepController_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // What a frame draws, rounded to what can be seen, so that a slow breath repaints only when
    // its picture changes.
    struct Look {
        qreal entranceScale;
        qreal entranceTurns;
        qreal hoverScale;
        qreal hoverLift;
        std::optional<qreal> sweepShift;
        int goldAlpha;
        int goldBlur;
        int goldSpread;
        int paleAlpha;
        int paleBlur;
        int outlineAlpha;
        friend bool operator==(const Look&, const Look&) = default;
    };

    [[nodiscard]] Look look() const;
    void repaintIfChanged();
    void setHovered(bool hovered);
    [[nodiscard]] QRectF square() const;
    // The light band with its glow, already turned, and where it lies in the square unshifted.
    struct Band {
        QPixmap picture;
        QPointF corner;
    };
    // What the glow layer holds.
    struct GlowShown {
        int goldAlpha;
        int goldBlur;
        int goldSpread;
        int paleAlpha;
        int paleBlur;
        bool hovered;
        QTransform motion;
        friend bool operator==(const GlowShown&, const GlowShown&) = default;
    };

    [[nodiscard]] const QPixmap& face(qreal dpr);
    [[nodiscard]] const Band& band(qreal dpr);
    [[nodiscard]] const QPixmap& outline(qreal dpr);
    [[nodiscard]] const QImage& squareShape(qreal dpr);
    // The band shifted by `shift` and cut to the rounded square, the square's size.
    [[nodiscard]] QImage sweepLayer(qreal shift, qreal dpr);
    [[nodiscard]] QTransform bandLayer(qreal shift) const;
    [[nodiscard]] QTransform motion(const Look& look) const;
    [[nodiscard]] const QImage& glowLayer(const Look& look, const QTransform& motion, qreal dpr);

    const OfficialLogoStyle* st_;
    bool hovered_ = false;
    AnimationController entranceController_;
    AnimationController ambientController_;
    AnimationController sweepController_;
    ImplicitTransition hoverScale_;
    // The hover slide, as a share of the edge (negative is up).
    ImplicitTransition hoverSlide_;
    BreathingGlow restingGlow_;
    BreathingGlow hoveredGlow_;
    BreathingGlow paleGlow_;
    // The fill and emblem, the light band with its glow, the outline at full strength and the
    // rounded square that cuts the band: drawn once per edge and pixel ratio.
    QPixmap face_;
    Band band_;
    QPixmap outline_;
    QImage squareShape_;
    // The glow, drawn into this layer when it changes and faded out towards the widget's edges.
    QImage glowLayer_;
    QImage edgeFade_;
    std::optional<GlowShown> glowShown_;
    std::optional<Look> painted_;
};

} // namespace corvane
