#pragma once

#include "core/ui/widgets/icons.h"

#include "core/ui/widgets/hover_button.h"

namespace corvane {

// A round icon-only button; its tooltip is also its accessible name.
class IconButton : public HoverButton {
    Q_OBJECT
public:
    IconButton(Icon icon, const QString& tooltip, QWidget* parent = nullptr);

    void setIconSymbol(Icon icon);
    [[nodiscard]] Icon iconSymbol() const { return icon_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon icon_;
};

} // namespace corvane
