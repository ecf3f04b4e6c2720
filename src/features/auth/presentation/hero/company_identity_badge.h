#pragma once

#include "features/company/models/company_bootstrap.h"

#include <QWidget>

#include <optional>

class QHBoxLayout;

namespace corvane {

class CompanyLogo;
struct CompanyBadgeStyle;

// Who the company server is: while the check runs a spinner and "Verifying company server...",
// then the verified company's logo, name and currency; nothing (and no space) without a company.
class CompanyIdentityBadge : public QWidget {
    Q_OBJECT
public:
    explicit CompanyIdentityBadge(const CompanyBadgeStyle& st, QWidget* parent = nullptr);

    void setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany);
    // The logo of the company shown, or nullptr.
    [[nodiscard]] CompanyLogo* logo() const { return logo_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void clear();

    const CompanyBadgeStyle& st_;
    QHBoxLayout* row_;
    CompanyLogo* logo_ = nullptr;
    std::optional<CompanyIdentity> shownCompany_;
    bool shownVerifying_ = false;
};

// The badge alone, centred, for the mobile layout.
class CompactCompanyHeader : public QWidget {
    Q_OBJECT
public:
    explicit CompactCompanyHeader(const CompanyBadgeStyle& st, QWidget* parent = nullptr);

    // Shows the badge for the company, and nothing at all when the badge has nothing to show.
    void setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany);

private:
    CompanyIdentityBadge* badge_;
};

} // namespace corvane
