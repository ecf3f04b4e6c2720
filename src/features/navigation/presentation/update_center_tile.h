#pragma once

#include "features/navigation/presentation/entry_button.h"

#include <functional>

namespace corvane {

// The sidebar's way to the update center.
class UpdateCenterTile : public EntryButton {
    Q_OBJECT
public:
    explicit UpdateCenterTile(std::function<void()> openUpdateCenter, QWidget* parent = nullptr);
};

} // namespace corvane
