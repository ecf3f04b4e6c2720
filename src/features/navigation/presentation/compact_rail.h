#pragma once

#include "features/navigation/models/navigation_data.h"
#include "features/navigation/presentation/shell_actions.h"

#include <QWidget>

namespace corvane {

// The icon rail of a medium-width window: the monogram, one glyph button per top-level module
// (scrolling when they do not fit), the way to the update center and the sign-out. Selecting a
// module opens it directly, children or not; the rail never expands a module.
class CompactRail : public QWidget {
    Q_OBJECT
public:
    CompactRail(const NavigationData& navigation, const QString& selectedKey, const ShellActions& actions,
                QWidget* parent = nullptr);
};

} // namespace corvane
