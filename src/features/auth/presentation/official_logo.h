#pragma once

#include "core/ui/effects/cached_layer.h"

namespace corvane {

// The product emblem: the logo asset in a rounded square of edge `edge`, a thin gold outline and a
// gold glow. The widget leaves `glowMargin` around the square for the glow.
class OfficialLogo : public CachedLayer {
    Q_OBJECT
public:
    explicit OfficialLogo(int edge, QWidget* parent = nullptr);

    [[nodiscard]] int edge() const { return edge_; }
    void setEdge(int edge);
    [[nodiscard]] QSize sizeHint() const override;

    static constexpr int glowMargin = 16;
    static constexpr auto assetPath = ":/assets/branding/corvane_one_official_logo.png";

protected:
    void paintLayer(QPainter& painter, QSizeF size) const override;

private:
    int edge_;
};

} // namespace corvane
