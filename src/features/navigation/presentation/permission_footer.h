#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;

namespace corvane {

// The count of the user's authorized modules under the sidebar, marked when the user is an
// administrator.
class PermissionFooter : public QWidget {
    Q_OBJECT
public:
    PermissionFooter(std::int64_t moduleCount, bool isAdmin, QWidget* parent = nullptr);

    [[nodiscard]] QString text() const;

private:
    QLabel* label_;
};

} // namespace corvane
