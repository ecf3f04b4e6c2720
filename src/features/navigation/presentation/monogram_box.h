#pragma once

#include <QWidget>

namespace corvane {

// The square brand mark: "K7" in gold on a dark rounded box with a gold edge.
class MonogramBox : public QWidget {
    Q_OBJECT
public:
    explicit MonogramBox(int edge, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
