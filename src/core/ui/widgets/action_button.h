#pragma once

#include "core/ui/widgets/hover_button.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/painted_text.h"

#include <optional>

namespace corvane {

// A text button: `filled` in brand gold for the main action of a page, `text` for the others.
class ActionButton : public HoverButton, public PaintedTextSource {
    Q_OBJECT
public:
    enum class Style { filled, text };

    ActionButton(const QString& label, Style style, QWidget* parent = nullptr);

    // A symbol before the label.
    void setLeadingIcon(Icon icon);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int contentWidth() const;
    [[nodiscard]] QColor labelColor() const;
    // Where the words go, after the symbol when there is one.
    [[nodiscard]] QRectF labelBox() const;

    Style style_;
    std::optional<Icon> leadingIcon_;
};

} // namespace corvane
