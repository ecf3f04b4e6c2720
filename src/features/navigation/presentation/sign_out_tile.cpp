#include "features/navigation/presentation/sign_out_tile.h"

#include "core/theme/text_styles.h"

#include <utility>

namespace corvane {
namespace {
constexpr TextStyle labelStyle{14, QFont::DemiBold};
} // namespace

SignOutTile::SignOutTile(std::function<void()> signOut, QWidget* parent)
    : EntryButton(QStringLiteral("Sign out"), {.glyph = {Icon::logout}, .titleFont = labelStyle.font()}, parent)
{
    connect(this, &SignOutTile::clicked, this, std::move(signOut));
}

} // namespace corvane
