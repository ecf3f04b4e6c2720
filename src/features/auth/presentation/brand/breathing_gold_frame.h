#pragma once

#include "core/ui/animation/animation_controller.h"
#include "core/ui/effects/breathing_glow.h"

#include <QWidget>

namespace corvane {

struct GoldFrameStyle;

// Holds the login card and draws behind it a dark drop shadow and a gold glow, a little rounder than
// the card, that breathes: over one leg out and one in it grows stronger, wider and softer. Only the
// ring around the card is repainted as it breathes; the card is left alone. It leaves the style's
// margin around the card for them.
class BreathingGoldFrame : public QWidget {
    Q_OBJECT
public:
    BreathingGoldFrame(const GoldFrameStyle& st, qreal cornerRadius, QWidget* content, QWidget* parent = nullptr);

    void setCornerRadius(qreal cornerRadius);
    [[nodiscard]] QWidget* content() const { return content_; }
    // The glow now.
    [[nodiscard]] SoftShadow glow() const;
    [[nodiscard]] const AnimationController& controller() const { return controller_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] qreal breath() const;
    // Where the card hides everything the frame draws.
    [[nodiscard]] QRegion hiddenByTheCard() const;
    void follow();

    const GoldFrameStyle& st_;
    qreal cornerRadius_;
    QWidget* content_;
    AnimationController controller_;
    BreathingGlow glow_;
    BreathingGlow dropShadow_;
    // The breath last drawn.
    qreal shownBreath_ = -1;
};

} // namespace corvane
