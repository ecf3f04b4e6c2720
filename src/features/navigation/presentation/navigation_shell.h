#pragma once

#include "features/navigation/models/navigation_data.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace corvane {

class PhoneShell;

// The frame around a page of the signed-in client: the user's authorized modules beside (or, on a
// narrow window, in a drawer above) the content, the way to the update center, the sign-out and
// the count of modules. It picks its arrangement by the width of the whole window and switches at
// once when that width crosses a boundary; it holds no state of its own beyond what shows.
class NavigationShell : public QWidget {
    Q_OBJECT
public:
    enum class Layout { phone, tablet, desktop };

    // Below 600 the phone layout, below 1024 the tablet layout, else the desktop layout.
    [[nodiscard]] static Layout layoutFor(int windowWidth);

    // Shows `content` (and takes it over) with the modules of `navigation`; the module whose key
    // is `selectedKey` is shown selected.
    NavigationShell(NavigationData navigation, QString selectedKey, QWidget* content, QWidget* parent = nullptr);

    [[nodiscard]] Layout currentLayout() const;
    [[nodiscard]] QWidget* content() const;

    // What selecting a module or child does: the dashboard goes back one step (closes the
    // drawer, if open); any other module replaces the notice with its title and route.
    void handleModuleTap(const NavigationItem& item);
    // Opens the update center above the current screen and waits until the user closes it.
    QCoro::Task<> openUpdateCenter();

    // The phone layout's drawer holding the sidebar; never open in the other layouts.
    [[nodiscard]] bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();

signals:
    // "Sign out" was chosen in any arrangement; ending the session is up to whoever holds it.
    void signOutRequested();

private:
    void arrange(Layout wanted);
    [[nodiscard]] QWidget* makeArrangement(Layout wanted);
    [[nodiscard]] PhoneShell* phoneShell() const;

    NavigationData navigation_;
    QString selectedKey_;
    QPointer<QWidget> content_;
    Layout layout_ = Layout::desktop;
    QWidget* arrangement_ = nullptr;
};

} // namespace corvane
