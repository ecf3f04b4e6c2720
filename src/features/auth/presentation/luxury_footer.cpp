#include "features/auth/presentation/luxury_footer.h"

#include "features/auth/presentation/login_look.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvane {

LuxuryFooter::LuxuryFooter(Form form, QWidget* parent) : QWidget(parent)
{
    const LoginColors& colors = loginColors();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    if (form == Form::column) {
        QLabel* line = makeLoginLabel(QStringLiteral("CORVANE ONE  •  SECURE ENTERPRISE PLATFORM"),
                                      loginFont(10.5, QFont::DemiBold, 1.4), colors.mutedGrey, this);
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        row->addWidget(line);
        return;
    }
    // The side cells share the width beside the centre text equally, so the centre stays centred.
    row->addStretch(1);
    row->addWidget(makeLoginLabel(QStringLiteral("SECURE  •  RELIABLE  •  ALWAYS IMPROVING"),
                                  loginFont(11, QFont::DemiBold, 2.6), colors.mutedGrey, this));
    QLabel* promise = makeLoginLabel(QStringLiteral("Building a Smarter Tomorrow"), loginFont(13, QFont::Normal, 0.4),
                                     colors.coolGrey, this);
    promise->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    promise->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(promise, 1);
}

} // namespace corvane
