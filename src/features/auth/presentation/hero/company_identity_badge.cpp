#include "features/auth/presentation/hero/company_identity_badge.h"

#include "core/text/display_text.h"
#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/rule.h"
#include "core/ui/widgets/spinner.h"
#include "features/auth/presentation/hero/company_logo.h"
#include "features/auth/presentation/login_texts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr qreal cornerRadius = 18;
constexpr int spinnerDiameter = 16;
constexpr int ruleHeight = 34;
constexpr TextStyle nameStyle{15, QFont::DemiBold};
constexpr TextStyle currencyStyle{12, QFont::Normal, 0.4};
} // namespace

CompanyIdentityBadge::CompanyIdentityBadge(QWidget* parent) : QWidget(parent), row_(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("companyBadge"));
    setMaximumWidth(maximumWidth);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    row_->setContentsMargins(14, 12, 20, 12);
    row_->setSpacing(12);
    hide();
}

void CompanyIdentityBadge::clear()
{
    while (QLayoutItem* item = row_->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        delete item;
    }
    logo_ = nullptr;
}

void CompanyIdentityBadge::setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany)
{
    const bool showsVerifying = isVerifyingCompany;
    const std::optional<CompanyIdentity> shown = isVerifyingCompany ? std::nullopt : company;
    if (showsVerifying == shownVerifying_ && shown == shownCompany_)
        return;
    shownVerifying_ = showsVerifying;
    shownCompany_ = shown;
    clear();

    if (showsVerifying) {
        row_->addWidget(new Spinner(spinnerDiameter, Theme::gold, this));
        row_->addWidget(makeLabel(QString::fromUtf8(LoginTexts::verifyingCompanyServer), TextStyles::body.font(),
                                  Theme::coolGrey, this));
        setAccessibleName(QString::fromUtf8(LoginTexts::verifyingCompanyServer));
        show();
        return;
    }
    if (!shown) {
        setAccessibleName(QString());
        hide();
        return;
    }

    const QString name = displayText(shown->name());
    logo_ = new CompanyLogo(shown->logo(), this);
    row_->addWidget(logo_);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(makeLabel<ElidedLabel>(name, nameStyle.font(), Theme::nearWhite, this));
    names->addWidget(makeLabel(displayText(shown->currency()) + QString::fromUtf8(LoginTexts::verifiedCompanySuffix),
                               currencyStyle.font(), Theme::gold, this));
    row_->addLayout(names);
    auto* rule = new Rule(Qt::Vertical, Theme::rule, 1, this);
    rule->setFixedHeight(ruleHeight);
    row_->addWidget(rule);
    row_->addWidget(makeLabel<ElidedLabel>(QString::fromUtf8(LoginTexts::trustedWorkspace), TextStyles::body.font(),
                                           Theme::coolGrey, this));
    setAccessibleName(name + QString::fromUtf8(LoginTexts::verifiedCompanySpoken));
    show();
}

void CompanyIdentityBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(box, Theme::badgeFill);
    painter.setPen(QPen(Theme::badgeBorder, 1));
    painter.drawPath(box);
}

CompactCompanyHeader::CompactCompanyHeader(QWidget* parent)
    : QWidget(parent), badge_(new CompanyIdentityBadge(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(badge_, 0, Qt::AlignHCenter);
    hide();
}

void CompactCompanyHeader::setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany)
{
    badge_->setIdentity(company, isVerifyingCompany);
    setVisible(!badge_->isHidden());
}

} // namespace corvane
