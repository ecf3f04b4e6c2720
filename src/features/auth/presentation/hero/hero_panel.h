#pragma once

#include "features/company/models/company_bootstrap.h"

#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace corvane {

class CompanyIdentityBadge;
class FlowLayout;
class HeroTitle;
struct CompanyBadgeStyle;
struct HeroStyle;

// The welcome beside the login card on the desktop: the product name, its promise, the four
// capabilities and the company badge, in a left-aligned column centred vertically. Items other
// than the glowing title are indented by the title's glow padding, so all text lines up.
class HeroPanel : public QWidget {
    Q_OBJECT
public:
    HeroPanel(const HeroStyle& st, const CompanyBadgeStyle& badge, QWidget* parent = nullptr);

    void setStyle(const HeroStyle& st);
    void setIdentity(const std::optional<CompanyIdentity>& company, bool isVerifyingCompany);

private:
    QVBoxLayout* column_;
    HeroTitle* title_;
    QLabel* promise_;
    FlowLayout* capabilities_;
    CompanyIdentityBadge* badge_;
};

} // namespace corvane
