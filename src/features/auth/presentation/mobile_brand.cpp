#include "features/auth/presentation/mobile_brand.h"

#include "features/auth/presentation/login_look.h"
#include "features/auth/presentation/official_logo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

MobileBrand::MobileBrand(QWidget* parent) : QWidget(parent)
{
    const LoginColors& colors = loginColors();
    setObjectName(QStringLiteral("mobileBrand"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new OfficialLogo(logoEdge, this), 0, Qt::AlignHCenter);
    for (auto [text, font, color] :
         {std::tuple{QStringLiteral("CORVANE ONE"), loginFont(24, QFont::Bold, 5), colors.nearWhite},
          std::tuple{QStringLiteral("ENTERPRISE INTELLIGENCE PLATFORM"), loginFont(11, QFont::DemiBold, 2.6),
                     colors.gold}}) {
        QLabel* label = makeLoginLabel(text, font, color, this);
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        column->addWidget(label);
    }
}

} // namespace corvane
