#pragma once

#include "core/ui/effects/cached_layer.h"

namespace corvane {

// Two soft round glows over the background, letting every pointer event through: a large faint
// steel-blue one partly beyond the top-left corner and a smaller warm-gold one near the top right.
class BackgroundAtmosphere : public CachedLayer {
    Q_OBJECT
public:
    explicit BackgroundAtmosphere(QWidget* parent = nullptr);

    static void paintScene(QPainter& painter, QSizeF size);

protected:
    void paintLayer(QPainter& painter, QSizeF size) const override;
};

} // namespace corvane
