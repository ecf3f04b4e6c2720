#pragma once

#include "features/navigation/presentation/navigation_style.h"

#include <QWidget>

namespace corvane {

// The square brand mark: "K7" in gold on a dark rounded box with a gold edge.
class MonogramBox : public QWidget {
    Q_OBJECT
public:
    explicit MonogramBox(const MonogramStyle& style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MonogramStyle& style_;
};

} // namespace corvane
