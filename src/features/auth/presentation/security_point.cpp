#include "features/auth/presentation/security_point.h"

#include "features/auth/presentation/login_look.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

SecurityPoint::SecurityPoint(Icon icon, const QString& firstLine, const QString& secondLine, QWidget* parent)
    : QWidget(parent)
{
    const LoginColors& colors = loginColors();
    const QString label = firstLine + QLatin1Char('\n') + secondLine;
    setAccessibleName(firstLine + QLatin1Char(' ') + secondLine);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (auto [text, font, color] : {std::tuple{Icons::glyph(icon), Icons::font(20), colors.gold},
                                     std::tuple{label, loginFont(11, QFont::Normal, 0.3), colors.coolGrey}}) {
        QLabel* line = makeLoginLabel(text, font, color, this);
        line->setAlignment(Qt::AlignHCenter);
        column->addWidget(line);
    }
}

} // namespace corvane
