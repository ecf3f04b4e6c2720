#pragma once

#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/implicit_transition.h"
#include "core/ui/effects/motion_effect.h"
#include "core/ui/widgets/icons.h"

#include <QColor>
#include <QWidget>

#include <chrono>

class QLabel;

namespace corvane {

struct CapabilityStyle;

// One capability of the product on the hero panel: a tile with its symbol over a title, a
// subtitle and a gold underline, in a column of its style's width. The chip stays hidden (transparent, low and
// small) until its delay has passed since it was made, then rises into place; the pointer lifts
// it and lights its tile, title and underline. It does nothing on a click.
class Capability : public QWidget {
    Q_OBJECT
public:
    Capability(const CapabilityStyle& st, Icon icon, const QString& title, const QString& subtitle,
               std::chrono::milliseconds delay, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] std::chrono::milliseconds delay() const { return delay_.duration(); }
    // Whether the delay has passed while the chip was shown: from then on it stays in.
    [[nodiscard]] bool isShownYet() const { return shownYet_; }
    [[nodiscard]] bool isHovered() const { return hovered_; }
    // How the chip is painted now: faded, shifted and scaled about its centre.
    [[nodiscard]] MotionLook look() const;
    // How far the tile has gone from its resting look to its lit one, 0..1.
    [[nodiscard]] qreal tileHighlight() const;
    [[nodiscard]] QColor titleColor() const;
    [[nodiscard]] qreal underlineWidth() const;
    [[nodiscard]] int iconSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);
    void retarget();
    void showLook();
    [[nodiscard]] QMargins motionReach() const;
    [[nodiscard]] QRect tileArea() const;
    [[nodiscard]] QRect underlineArea() const;

    const CapabilityStyle& st_;
    Icon icon_;
    QLabel* title_;
    QLabel* subtitle_;
    bool shownYet_ = false;
    bool hovered_ = false;
    // Counts the delay on the window's animation clock; reaching 1 is the moment to come in.
    AnimationController delay_;
    ImplicitTransition opacity_;
    // Vertical shift, a share of the chip's height.
    ImplicitTransition slide_;
    ImplicitTransition scale_;
    ImplicitTransition tileHighlight_;
    ImplicitTransition titleHighlight_;
    ImplicitTransition underline_;
};

} // namespace corvane
