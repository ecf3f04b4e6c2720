#pragma once

#include "core/ui/widgets/hover_button.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/painted_text.h"

#include <QFont>

#include <optional>

namespace corvane {

// One painted row of a navigation panel: a glyph, a title and, when given, a trailing glyph.
// The title is its accessible name. Unset colours follow the muted ink, brightening on hover.
class EntryButton : public HoverButton, public PaintedTextSource {
    Q_OBJECT
public:
    struct Look {
        Glyph glyph;
        int glyphSize = 22;
        QFont titleFont;
        std::optional<QColor> glyphColor{};
        std::optional<QColor> titleColor{};
        // Server texts read right to left and start at the right end of the row.
        bool titleRightToLeft = false;
        bool selected = false;
        int height = 48;
        int leadingInset = 14;
    };

    EntryButton(const QString& title, Look look, QWidget* parent = nullptr);

    void setTrailing(std::optional<Icon> trailing);
    [[nodiscard]] std::optional<Icon> trailing() const { return trailing_; }
    [[nodiscard]] bool isSelected() const { return look_.selected; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRectF glyphBox() const;
    [[nodiscard]] std::optional<QRectF> trailingBox() const;

    Look look_;
    std::optional<Icon> trailing_;
};

} // namespace corvane
