#include "core/theme/text_styles.h"

#include "core/theme/corvane_theme.h"

namespace corvane {

QFont TextStyle::font() const
{
    QFont font = CorvaneTheme::font();
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace corvane
