/*
 * Lays out the page's closing text in one horizontal row, either as a single wrapping centred line
 * or as an empty left cell, a text in the middle and a right-aligned promise.
 */
#include "features/auth/presentation/brand/luxury_footer.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"
#include "features/auth/presentation/login_style.h"
#include "features/auth/presentation/login_texts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvane {
LuxuryFooter::LuxuryFooter(Form form, const FooterStyle& st, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(st.spacing);
    if (form == Form::column) {
        QLabel* line = makeLabel(QString::fromUtf8(LoginTexts::footerLine), st.column.font(),
                                 Theme::mutedGrey, this);
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        row->addWidget(line);
        return;
    }
    // The side cells share the width beside the centre text equally, so the centre stays centred.
    row->addStretch(1);
    row->addWidget(makeLabel(QString::fromUtf8(LoginTexts::footerValues),
                             st.values.font(), Theme::mutedGrey, this));
    QLabel* promise = makeLabel(QString::fromUtf8(LoginTexts::footerPromise), st.promise.font(), Theme::coolGrey,
                                this);
    promise->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With its text width ignored, the promise claims no more room than the empty stretch on the
    // left: of 600 px with 200 px of centre text and no spacing, each side gets 200 px.
    promise->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(promise, 1);
}

} // namespace corvane
