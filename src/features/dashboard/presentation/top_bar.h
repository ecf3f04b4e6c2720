#pragma once

#include "features/dashboard/presentation/dashboard_style.h"

#include <QWidget>

namespace corvane {

class IconButton;

// The bar over the dashboard: the "K7" monogram, the product over the company's name, the signed-in
// user (hidden on a compact window) and the refresh button.
class TopBar : public QWidget {
    Q_OBJECT
public:
    TopBar(const DashboardTopBarStyle& style, const QString& companyName, const QString& userName,
           QWidget* parent = nullptr);

    void setUserNameShown(bool shown);
    [[nodiscard]] IconButton* refreshButton() const { return refresh_; }

signals:
    void refreshRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* user_;
    IconButton* refresh_;
};

} // namespace corvane
