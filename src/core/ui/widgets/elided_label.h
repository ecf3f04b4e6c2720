#pragma once

#include <QLabel>

namespace corvane {

// A one-line label that, when narrower than its text, cuts the text with an ellipsis. text()
// keeps the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    [[nodiscard]] QSize minimumSizeHint() const override;
    // The text as drawn at the present width.
    [[nodiscard]] QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
