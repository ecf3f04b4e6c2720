#pragma once

#include "features/navigation/models/navigation_data.h"
#include "features/navigation/presentation/shell_actions.h"

#include <QWidget>

namespace corvane {

// A side panel on its own ground, a one-pixel divider, and the content filling the rest.
class SplitShell : public QWidget {
    Q_OBJECT
public:
    SplitShell(QWidget* side, QWidget* content, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* side_;
};

// The wide window's arrangement: the full sidebar beside the content.
class DesktopShell : public SplitShell {
    Q_OBJECT
public:
    DesktopShell(const NavigationData& navigation, const QString& selectedKey, const ShellActions& actions,
                 QWidget* content, QWidget* parent = nullptr);
};

// The medium window's arrangement: the icon rail beside the content.
class TabletShell : public SplitShell {
    Q_OBJECT
public:
    TabletShell(const NavigationData& navigation, const QString& selectedKey, const ShellActions& actions,
                QWidget* content, QWidget* parent = nullptr);
};

} // namespace corvane
