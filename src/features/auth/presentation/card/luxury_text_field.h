#pragma once

#include "core/ui/widgets/icons.h"

#include <QWidget>

class QHBoxLayout;
class QLineEdit;

namespace corvane {

struct LoginTextFieldStyle;

// The login card's single-line field: its hint inside (no floating label), filled, with a rounded
// outline that shows its state: muted when idle, gold with focus, fainter when disabled. A
// disabled field can be neither focused nor edited.
class LuxuryTextField : public QWidget {
    Q_OBJECT
public:
    LuxuryTextField(const LoginTextFieldStyle& st, Icon leadingIcon, const QString& hint, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* edit() const { return edit_; }
    void setObscured(bool obscured);
    // Goes after the text, inside the outline (the password's show/hide button).
    void setTrailingButton(QWidget* button);
    // Its height follows the style.
    void setStyle(const LoginTextFieldStyle& st);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const LoginTextFieldStyle* st_;
    Icon leadingIcon_;
    QLineEdit* edit_;
    QHBoxLayout* row_;
};

} // namespace corvane
