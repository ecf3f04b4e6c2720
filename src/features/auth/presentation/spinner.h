#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

namespace corvane {

// An indeterminate circular progress indicator; it turns only while it is visible.
class Spinner : public QWidget {
    Q_OBJECT
public:
    Spinner(int diameter, const QColor& color, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int diameter_;
    QColor color_;
    QVariantAnimation turn_;
};

} // namespace corvane
