#pragma once

#include "features/navigation/models/navigation_data.h"
#include "features/navigation/presentation/shell_actions.h"

#include <QWidget>

namespace corvane {

// The full list of modules: the brand header, the module tiles (scrolling when they do not
// fit), the way to the update center, the sign-out and the count of authorized modules.
class Sidebar : public QWidget {
    Q_OBJECT
public:
    Sidebar(const NavigationData& navigation, const QString& selectedKey, const ShellActions& actions,
            QWidget* parent = nullptr);
};

} // namespace corvane
