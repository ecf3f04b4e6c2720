#pragma once

#include "core/ui/widgets/hover_button.h"
#include "core/ui/widgets/icons.h"
#include "features/navigation/presentation/navigation_style.h"

namespace corvane {

// A glyph-only entry of the compact rail; its tooltip is also its accessible name. A selected
// entry shows its glyph in gold on a filled ground.
class RailButton : public HoverButton {
    Q_OBJECT
public:
    RailButton(const RailButtonStyle& style, Glyph glyph, const QString& tooltip, bool selected,
               QWidget* parent = nullptr);

    [[nodiscard]] bool isSelected() const { return selected_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const RailButtonStyle& style_;
    Glyph glyph_;
    bool selected_;
};

// The rail's way to the update center.
class CompactUpdateCenterButton : public RailButton {
    Q_OBJECT
public:
    explicit CompactUpdateCenterButton(const RailButtonStyle& style, QWidget* parent = nullptr);
};

} // namespace corvane
