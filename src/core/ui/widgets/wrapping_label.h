#pragma once

#include <QLabel>

class QTextLayout;

namespace corvane {

// A label that wraps its text at word boundaries, and inside a word only when that word alone is
// wider than a line: a long name from a server stays whole instead of running off the edge.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines `width` wide and returns the height they take.
    qreal layOut(QTextLayout& layout, qreal width) const;
};

} // namespace corvane
