#include "features/navigation/presentation/update_center_tile.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"

#include <utility>

namespace corvane {
namespace {
constexpr TextStyle labelStyle{14, QFont::DemiBold};
} // namespace

UpdateCenterTile::UpdateCenterTile(std::function<void()> openUpdateCenter, QWidget* parent)
    : EntryButton(QStringLiteral("System Update"),
                  {.glyph = {Icon::systemUpdate},
                   .titleFont = labelStyle.font(),
                   .glyphColor = Theme::gold,
                   .titleColor = CorvaneTheme::dark.colorScheme.onSurface},
                  parent)
{
    setTrailing(Icon::chevronRight);
    connect(this, &UpdateCenterTile::clicked, this, std::move(openUpdateCenter));
}

} // namespace corvane
