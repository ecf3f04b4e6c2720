#pragma once

#include "core/ui/widgets/hover_button.h"
#include "core/ui/widgets/icons.h"

namespace corvane {

// A glyph-only entry of the compact rail; its tooltip is also its accessible name. A selected
// entry shows its glyph in gold on a filled ground.
class RailButton : public HoverButton {
    Q_OBJECT
public:
    static constexpr int edge = 48;

    RailButton(Glyph glyph, const QString& tooltip, bool selected, QWidget* parent = nullptr);

    [[nodiscard]] bool isSelected() const { return selected_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph glyph_;
    bool selected_;
};

// The rail's way to the update center.
class CompactUpdateCenterButton : public RailButton {
    Q_OBJECT
public:
    explicit CompactUpdateCenterButton(QWidget* parent = nullptr);
};

} // namespace corvane
