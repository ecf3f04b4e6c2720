#pragma once

#include <QWidget>

class QHBoxLayout;

namespace corvane {

class ElidedLabel;

// The bar across the top of a screen: leading controls, the title, trailing controls. A title
// longer than its room is cut with an ellipsis; it never widens the window.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(const QString& title, QWidget* parent = nullptr);

    void addLeading(QWidget* widget);
    void addTrailing(QWidget* widget);
    [[nodiscard]] QString title() const;

    static constexpr int height = 56;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* leading_;
    QHBoxLayout* trailing_;
    ElidedLabel* title_;
};

} // namespace corvane
