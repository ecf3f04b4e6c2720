#pragma once

#include "core/ui/animation/animation_controller.h"

#include <QWidget>

#include <optional>

namespace corvane {

// A thin horizontal progress bar in brand gold over a faint track: filled to its value, or, with
// no value, a segment sweeping across it (only while it is visible).
class LinearProgressBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 4;

    explicit LinearProgressBar(std::optional<double> value = std::nullopt, QWidget* parent = nullptr);

    // From 0.0 to 1.0 (clamped), or none for an indeterminate bar.
    void setValue(std::optional<double> value);
    [[nodiscard]] std::optional<double> value() const { return value_; }
    [[nodiscard]] bool isSweeping() const { return sweep_.isAnimating(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void sweepWhileIndeterminate();

    std::optional<double> value_;
    AnimationController sweep_;
};

} // namespace corvane
