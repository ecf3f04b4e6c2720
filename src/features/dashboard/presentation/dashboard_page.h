#pragma once

#include "features/dashboard/presentation/dashboard_style.h"

#include <QMargins>
#include <QWidget>

class QVBoxLayout;

namespace corvane {

// The dashboard's sections one under the other, in a column centred on the page and at most
// the style's widest column, inside the page's outer margins.
class DashboardPage : public QWidget {
    Q_OBJECT
public:
    explicit DashboardPage(const DashboardPageStyle& style, QWidget* parent = nullptr);

    // Takes the section over and places it under the others.
    void addSection(QWidget* section);
    void setOuterMargins(const QMargins& margins);
    [[nodiscard]] QWidget* column() const { return column_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] int columnWidth(int pageWidth) const;
    void placeColumn();

    const DashboardPageStyle& style_;
    QWidget* column_;
    QVBoxLayout* sections_;
    QMargins margins_;
};

} // namespace corvane
