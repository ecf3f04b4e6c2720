#pragma once

#include <QWidget>

namespace corvane {

// The line at the foot of the page: a row of three cells on the desktop, one centred line on the
// mobile page.
class LuxuryFooter : public QWidget {
    Q_OBJECT
public:
    enum class Form { row, column };

    explicit LuxuryFooter(Form form, QWidget* parent = nullptr);
};

} // namespace corvane
