#pragma once

#include <QWidget>

namespace corvane {

struct FooterStyle;

// The line at the foot of the page: a row of three cells on the desktop, one centred line on the
// mobile page.
class LuxuryFooter : public QWidget {
    Q_OBJECT
public:
    enum class Form { row, column };

    LuxuryFooter(Form form, const FooterStyle& st, QWidget* parent = nullptr);
};

} // namespace corvane
