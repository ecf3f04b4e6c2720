#pragma once

#include "core/ui/widgets/icons.h"
#include "features/dashboard/presentation/dashboard_style.h"

#include <QWidget>

namespace corvane {

// One fact of the session: a symbol, a small label and under it the value on one line, cut with
// an ellipsis when too long.
class StatusItem : public QWidget {
    Q_OBJECT
public:
    StatusItem(const StatusItemStyle& style, const QString& label, const QString& value, Glyph glyph,
               QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StatusItemStyle& style_;
    Glyph glyph_;
};

} // namespace corvane
