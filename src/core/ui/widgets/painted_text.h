#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

namespace corvane {

// One text a widget paints itself rather than through a child label: its words, the box they are
// drawn in (the widget's own coordinates), their ink and font.
struct PaintedText {
    QString text;
    QRectF box;
    QColor color;
    QFont font;
};

// A widget that paints text in its paintEvent says what it paints, from the same values its
// painting uses, so that its words can be read and checked as a label's can.
class PaintedTextSource {
public:
    virtual ~PaintedTextSource() = default;

    // The texts as the next paint draws them, in the widget's present state.
    [[nodiscard]] virtual QList<PaintedText> paintedTexts() const = 0;

protected:
    PaintedTextSource() = default;
    PaintedTextSource(const PaintedTextSource&) = default;
    PaintedTextSource& operator=(const PaintedTextSource&) = default;
};

} // namespace corvane
