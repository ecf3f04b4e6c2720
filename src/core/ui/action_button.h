#pragma once

#include "core/ui/hover_button.h"
#include "core/ui/icons.h"

#include <optional>

namespace corvane {

// A text button: `filled` in brand gold for the main action of a page, `text` for the others.
class ActionButton : public HoverButton {
    Q_OBJECT
public:
    enum class Style { filled, text };

    ActionButton(const QString& label, Style style, QWidget* parent = nullptr);

    // A symbol before the label.
    void setLeadingIcon(Icon icon);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int contentWidth() const;

    Style style_;
    std::optional<Icon> leadingIcon_;
};

} // namespace corvane
