#pragma once

#include "core/ui/widgets/painted_text.h"

#include <QPixmap>
#include <QWidget>

namespace corvane {

struct HeroTitleStyle;

// The product name on the hero panel as one line of two runs, "CORVANE " in gold with a soft glow
// and "ONE" in near-white. A panel narrower than the line shrinks it uniformly, never enlarges it;
// it stays left-aligned. The widget leaves its style's glow padding around the text for the glow.
class HeroTitle : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    explicit HeroTitle(const HeroTitleStyle& st, QWidget* parent = nullptr);

    void setStyle(const HeroTitleStyle& st);
    // The factor the line is drawn at in the present width: 1, or less when it had to shrink.
    [[nodiscard]] qreal scale() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    // The two runs as drawn at the present width.
    [[nodiscard]] QList<PaintedText> paintedTexts() const override;

    static constexpr auto goldRun = "CORVANE ";
    static constexpr auto whiteRun = "ONE";

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QFont titleFont() const;
    [[nodiscard]] QSizeF naturalTextSize() const;
    [[nodiscard]] qreal scaleFor(int width) const;
    // Where the line's top left corner lies at the present width.
    [[nodiscard]] QPointF textOrigin() const;
    [[nodiscard]] const QPixmap& glow(qreal scale);

    const HeroTitleStyle* st_;
    QPixmap glow_;
    QString glowKey_;
};

} // namespace corvane
