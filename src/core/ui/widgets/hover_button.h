#pragma once

#include <QAbstractButton>

namespace corvane {

// A painted button that knows whether the pointer is over it, for its hover look. Enter and
// Return press it as Space does, as a desktop user expects of a focused button.
class HoverButton : public QAbstractButton {
    Q_OBJECT
public:
    using QAbstractButton::QAbstractButton;

protected:
    [[nodiscard]] bool isHovered() const { return hovered_; }
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool hovered_ = false;
};

} // namespace corvane
