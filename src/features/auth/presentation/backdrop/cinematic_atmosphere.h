#pragma once

#include "core/ui/animation/animation_controller.h"
#include "core/ui/effects/cached_layer.h"

namespace corvane {

struct AtmosphereStyle;

// The layer of the background's two glows, drifting slowly: over 6.5 s each way the glows move up
// to 5 px right and 3 px up and brighten from 78 % to full strength. Its strength is multiplied with
// the background's stage of the screen's entrance. Every pointer event goes through it.
class CinematicAtmosphere : public CachedLayer {
    Q_OBJECT
public:
    explicit CinematicAtmosphere(const AtmosphereStyle& st, QWidget* parent = nullptr);

    // The background's stage of the entrance, 0..1.
    void setReveal(double backgroundReveal);
    // The layer's opacity and shift now.
    [[nodiscard]] qreal layerOpacity() const;
    [[nodiscard]] QPointF drift() const;
    [[nodiscard]] const AnimationController& ambientController() const { return ambientController_; }

protected:
    void paintLayer(QPainter& painter, QSizeF size) const override;

private:
    void follow();

    const AtmosphereStyle& st_;
    AnimationController ambientController_;
    double reveal_ = 0;
};

} // namespace corvane
