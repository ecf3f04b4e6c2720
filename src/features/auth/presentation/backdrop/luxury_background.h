#pragma once

#include "core/ui/effects/cached_layer.h"

namespace corvane {

struct BackgroundStyle;

// The picture behind the sign-in page: the background asset scaled to cover the body, under a
// horizontal veil (darkest behind the hero text) and a vertical one (darker at top and bottom).
// Hidden until the screen's entrance begins.
class LuxuryBackground : public CachedLayer {
    Q_OBJECT
public:
    explicit LuxuryBackground(const BackgroundStyle& st, QWidget* parent = nullptr);

    static void paintScene(QPainter& painter, QSizeF size);
    // The background's stage of the screen's entrance: it fades in while it settles from its start scale.
    void setReveal(double backgroundReveal);

    static constexpr auto assetPath = ":/assets/branding/login_luxury_background.png";

protected:
    void paintLayer(QPainter& painter, QSizeF size) const override;

private:
    const BackgroundStyle& st_;
};

} // namespace corvane
