#include "features/navigation/presentation/sign_out_tile.h"
#include "features/navigation/presentation/navigation_style.h"

#include <utility>

namespace corvane {

SignOutTile::SignOutTile(std::function<void()> signOut, QWidget* parent)
    : EntryButton(QStringLiteral("Sign out"), {Icon::logout}, navigationStyle().sidebar.signOut, {}, parent)
{
    connect(this, &SignOutTile::clicked, this, std::move(signOut));
}

} // namespace corvane
