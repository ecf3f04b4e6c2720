#pragma once

#include "core/ui/icons.h"

#include <QAbstractButton>

namespace corvane {

// A round icon-only button; its tooltip is also its accessible name.
class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    IconButton(Icon icon, const QString& tooltip, QWidget* parent = nullptr);

    void setIconSymbol(Icon icon);
    [[nodiscard]] Icon iconSymbol() const { return icon_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Icon icon_;
    bool hovered_ = false;
};

} // namespace corvane
