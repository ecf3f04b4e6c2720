#pragma once

#include <QColor>
#include <QWidget>

namespace corvane {

// A hairline in one colour: a divider, or a short accent stroke when given a fixed length.
class Rule : public QWidget {
    Q_OBJECT
public:
    Rule(Qt::Orientation orientation, const QColor& color, qreal thickness = 1, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    QColor color_;
    qreal thickness_;
};

} // namespace corvane
