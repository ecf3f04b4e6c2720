#pragma once

#include "core/ui/animation/animation_controller.h"
#include "core/ui/effects/breathing_glow.h"

#include <QWidget>

namespace corvane {

// Holds the login card and draws behind it a dark drop shadow and a gold glow on the card's corner
// radius + 2 that breathes: over 5.2 s out and 5.2 s in it grows stronger, wider and softer. Only
// the ring around the card is repainted as it breathes; the card is left alone. It leaves `margin`
// around the card for them.
class BreathingGoldFrame : public QWidget {
    Q_OBJECT
public:
    BreathingGoldFrame(qreal cornerRadius, QWidget* content, QWidget* parent = nullptr);

    void setCornerRadius(qreal cornerRadius);
    [[nodiscard]] QWidget* content() const { return content_; }
    // The glow now.
    [[nodiscard]] SoftShadow glow() const;
    [[nodiscard]] const AnimationController& controller() const { return controller_; }

    static constexpr int margin = 22;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] qreal breath() const;
    // Where the card hides everything the frame draws.
    [[nodiscard]] QRegion hiddenByTheCard() const;
    void follow();

    qreal cornerRadius_;
    QWidget* content_;
    AnimationController controller_;
    BreathingGlow glow_;
    BreathingGlow dropShadow_;
    // The breath last drawn.
    qreal shownBreath_ = -1;
};

} // namespace corvane
