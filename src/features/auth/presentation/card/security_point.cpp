/*
 * Stacks two centred labels in a column, a gold symbol over grey text, all set up in the
 * constructor from the given style.
 */
#include "features/auth/presentation/card/security_point.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"
#include "features/auth/presentation/login_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {
SecurityPoint::SecurityPoint(const SecurityPointStyle& st, Icon icon, const QString& firstLine,
                             const QString& secondLine, QWidget* parent)
    : QWidget(parent)
{
    const QString label = firstLine + QLatin1Char('\n') + secondLine;
    // The spoken name joins the lines with a space, while the visible label breaks them.
    setAccessibleName(firstLine + QLatin1Char(' ') + secondLine);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(st.spacing);
    // The symbol is a character of an icon font, so both rows can be made as labels by the same
    // loop.
    for (auto [text, font, color] : {std::tuple{Icons::glyph(icon), Icons::font(st.iconSize), Theme::gold},
                                     std::tuple{label, st.line.font(), Theme::coolGrey}}) {
        QLabel* line = makeLabel(text, font, color, this);
        line->setAlignment(Qt::AlignHCenter);
        column->addWidget(line);
    }
}

} // namespace corvane
