/*
 * Stacks the logo and two lines of text in one column, each centred across the width.
 */
#include "features/auth/presentation/brand/mobile_brand.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"
#include "features/auth/presentation/brand/official_logo.h"
#include "features/auth/presentation/login_style.h"
#include "features/auth/presentation/login_texts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

MobileBrand::MobileBrand(const MobileBrandStyle& st, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mobileBrand"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(st.spacing);
    // The alignment keeps the logo at its fixed size in the middle of the column. The labels below
    // are added without one, so they span the width and centre their text themselves.
    column->addWidget(new OfficialLogo(st.logo, this), 0, Qt::AlignHCenter);
    for (auto [text, style, color] :
         {std::tuple{QString::fromUtf8(LoginTexts::productName), TextStyles::wordmark, Theme::nearWhite},
          std::tuple{QString::fromUtf8(LoginTexts::platformLine), TextStyles::platformLine, Theme::gold}}) {
        QLabel* label = makeLabel(text, style.font(), color, this);
        label->setAlignment(Qt::AlignHCenter);
        // Without wrapping, the longer text would set the column's least width.
        label->setWordWrap(true);
        column->addWidget(label);
    }
}

} // namespace corvane
