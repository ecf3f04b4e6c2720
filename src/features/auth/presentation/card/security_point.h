#pragma once

#include "core/ui/widgets/icons.h"

#include <QWidget>

namespace corvane {

struct SecurityPointStyle;

// One promise under the sign-in button: a symbol over a two-line label.
class SecurityPoint : public QWidget {
    Q_OBJECT
public:
    SecurityPoint(const SecurityPointStyle& st, Icon icon, const QString& firstLine, const QString& secondLine,
                  QWidget* parent = nullptr);
};

} // namespace corvane
