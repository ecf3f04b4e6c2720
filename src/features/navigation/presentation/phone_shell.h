#pragma once

#include "features/navigation/models/navigation_data.h"
#include "features/navigation/presentation/shell_actions.h"

#include <QWidget>

namespace corvane {

class SideDrawer;

// The narrow window's arrangement: a top bar with the menu button and the product's two-line
// title above the content; the menu button opens a drawer holding a fresh sidebar.
class PhoneShell : public QWidget {
    Q_OBJECT
public:
    PhoneShell(NavigationData navigation, QString selectedKey, ShellActions actions, QWidget* content,
               QWidget* parent = nullptr);

    [[nodiscard]] bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NavigationData navigation_;
    QString selectedKey_;
    ShellActions actions_;
    QWidget* topBar_;
    SideDrawer* drawer_;
};

} // namespace corvane
