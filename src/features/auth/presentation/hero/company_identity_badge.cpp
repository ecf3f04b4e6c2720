/*
 * Shows one of three states: a running check, a verified company, or nothing. setIdentity()
 * compares the request with what is shown already and, when it differs, calls clear(), refills the
 * row and shows the badge, or hides it. paintEvent() draws just the rounded frame behind the child
 * widgets. CompactCompanyHeader passes the identity on to a badge of its own and then follows that
 * badge's visibility.
 */
#include "features/auth/presentation/hero/company_identity_badge.h"

#include "core/text/display_text.h"
#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/rule.h"
#include "core/ui/widgets/spinner.h"
#include "features/auth/presentation/hero/company_logo.h"
#include "features/auth/presentation/login_style.h"
#include "features/auth/presentation/login_texts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {
CompanyIdentityBadge::CompanyIdentityBadge(const CompanyBadgeStyle& st, QWidget* parent)
    : QWidget(parent), st_(st), row_(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("companyBadge"));
    setMaximumWidth(st.maximumWidth);
    // The size hint is the upper bound, so the badge hugs its content and may be squeezed below
    // it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    row_->setContentsMargins(st.padding);
    row_->setSpacing(st.spacing);
    // Agrees with the initial shown state of no company and no check: a first call with neither
    // returns early and must find the badge hidden.
    hide();
}

void CompanyIdentityBadge::clear()
{
    while (QLayoutItem* item = row_->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        delete item;
    }
    // The logo was deleted with its layout item, so logo() must not go on returning it.
    logo_ = nullptr;
}

void CompanyIdentityBadge::setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany)
{
    const bool showsVerifying = isVerifyingCompany;
    // A running check outranks the company, so a company that changes meanwhile compares equal and
    // the spinner is not restarted.
    const std::optional<CompanyIdentity> shown = isVerifyingCompany ? std::nullopt : company;
    // Besides sparing a rebuild, this keeps a repeated identity from making a new CompanyLogo,
    // whose constructor starts another fetch.
    if (showsVerifying == shownVerifying_ && shown == shownCompany_)
        return;
    shownVerifying_ = showsVerifying;
    shownCompany_ = shown;
    clear();

    if (showsVerifying) {
        row_->addWidget(new Spinner(st_.spinnerDiameter, Theme::gold, this));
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
    logo_ = new CompanyLogo(st_.logo, shown->logo(), this);
    row_->addWidget(logo_);
    auto* names = new QVBoxLayout;
    names->setSpacing(st_.namesSpacing);
    names->addWidget(makeLabel<ElidedLabel>(name, st_.name.font(), Theme::nearWhite, this));
    names->addWidget(makeLabel(displayText(shown->currency()) + QString::fromUtf8(LoginTexts::verifiedCompanySuffix),
                               st_.currency.font(), Theme::gold, this));
    row_->addLayout(names);
    auto* rule = new Rule(Qt::Vertical, Theme::rule, 1, this);
    rule->setFixedHeight(st_.ruleHeight);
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
    // A pen 1 wide is centred on the path, so the half-pixel inset lets straight edges fill whole
    // pixels: a width of 100 runs from 0.5 to 99.5.
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), st_.cornerRadius, st_.cornerRadius);
    painter.fillPath(box, Theme::badgeFill);
    painter.setPen(QPen(Theme::badgeBorder, 1));
    painter.drawPath(box);
}

CompactCompanyHeader::CompactCompanyHeader(const CompanyBadgeStyle& st, QWidget* parent)
    : QWidget(parent), badge_(new CompanyIdentityBadge(st, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(badge_, 0, Qt::AlignHCenter);
    hide();
}

void CompactCompanyHeader::setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany)
{
    badge_->setIdentity(company, isVerifyingCompany);
    // isHidden() tells the badge's own state. isVisible() would be false as long as this header is
    // hidden, and the header would then never appear.
    setVisible(!badge_->isHidden());
}

} // namespace corvane
