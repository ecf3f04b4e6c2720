#pragma once

#include "core/ui/hover_button.h"

namespace corvane {

// A text button: `filled` in brand gold for the main action of a page, `text` for the others.
class ActionButton : public HoverButton {
    Q_OBJECT
public:
    enum class Style { filled, text };

    ActionButton(const QString& label, Style style, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
};

} // namespace corvane
