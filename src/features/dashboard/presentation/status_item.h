#pragma once

#include "core/ui/widgets/icons.h"

#include <QWidget>

namespace corvane {

// One fact of the session: a symbol, a small label and under it the value on one line, cut with
// an ellipsis when too long.
class StatusItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int itemWidth = 220;

    StatusItem(const QString& label, const QString& value, Glyph glyph, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph glyph_;
};

} // namespace corvane
