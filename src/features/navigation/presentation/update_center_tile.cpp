#include "features/navigation/presentation/update_center_tile.h"
#include "features/navigation/presentation/navigation_style.h"

#include <utility>

namespace corvane {

UpdateCenterTile::UpdateCenterTile(std::function<void()> openUpdateCenter, QWidget* parent)
    : EntryButton(QStringLiteral("System Update"), {Icon::systemUpdate}, navigationStyle().sidebar.updateCenter, {},
                  parent)
{
    setTrailing(Icon::chevronRight);
    connect(this, &UpdateCenterTile::clicked, this, std::move(openUpdateCenter));
}

} // namespace corvane
