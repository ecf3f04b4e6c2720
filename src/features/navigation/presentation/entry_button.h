#pragma once

#include "core/ui/widgets/hover_button.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/painted_text.h"
#include "features/navigation/presentation/navigation_style.h"

#include <optional>

namespace corvane {

// One painted row of a navigation panel, drawn as its style says: a glyph, a title and, when
// given, a trailing glyph. The title is its accessible name. The style must outlive the entry.
class EntryButton : public HoverButton, public PaintedTextSource {
    Q_OBJECT
public:
    struct Options {
        // Server texts read right to left and start at the right end of the row.
        bool titleRightToLeft = false;
        bool selected = false;
    };

    EntryButton(const QString& title, Glyph glyph, const EntryStyle& style, Options options, QWidget* parent = nullptr);

    void setTrailing(std::optional<Icon> trailing);
    [[nodiscard]] std::optional<Icon> trailing() const { return trailing_; }
    [[nodiscard]] bool isSelected() const { return options_.selected; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRectF glyphBox() const;
    [[nodiscard]] std::optional<QRectF> trailingBox() const;

    const EntryStyle& style_;
    Glyph glyph_;
    Options options_;
    std::optional<Icon> trailing_;
};

} // namespace corvane
