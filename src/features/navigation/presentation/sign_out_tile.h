#pragma once

#include "features/navigation/presentation/entry_button.h"

#include <functional>

namespace corvane {

// The sidebar's way out of the session, below the way to the update center.
class SignOutTile : public EntryButton {
    Q_OBJECT
public:
    explicit SignOutTile(std::function<void()> signOut, QWidget* parent = nullptr);
};

} // namespace corvane
