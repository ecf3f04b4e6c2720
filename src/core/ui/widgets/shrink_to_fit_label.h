#pragma once

#include <QLabel>

namespace corvane {

// A one-line label that, when narrower than its text, draws the whole text scaled down to its
// width instead of cutting it. text() and the accessible name keep the whole text.
class ShrinkToFitLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    [[nodiscard]] QSize minimumSizeHint() const override;
    // How much the text is scaled at the present width: 1 when it fits, less when it does not.
    [[nodiscard]] qreal textScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
