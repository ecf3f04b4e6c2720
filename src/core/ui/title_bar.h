#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace corvane {

// The bar across the top of a screen: leading controls, the title, trailing controls.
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
    QLabel* title_;
};

} // namespace corvane
