#pragma once

#include "core/ui/widgets/icons.h"
#include "features/auth/models/auth_models.h"
#include "features/dashboard/models/dashboard_data.h"

#include <QString>

#include <vector>

namespace corvane {

// A headline figure as its card shows it.
struct MetricCardText {
    QString title;
    QString value;
    Glyph glyph;

    friend bool operator==(const MetricCardText&, const MetricCardText&) = default;
};

// One fact about the session as the status panel shows it.
struct StatusItemText {
    QString label;
    QString value;
    Glyph glyph;

    friend bool operator==(const StatusItemText&, const StatusItemText&) = default;
};

// The dashboard's fixed words, part by part.
namespace DashboardWords {
inline constexpr char product[] = "CORVANE ONE";
inline constexpr char monogram[] = "K7";
inline constexpr char refresh[] = "Refresh dashboard";
inline constexpr char signedIn[] = "Signed in";
inline constexpr char welcomeCaption[] = "ENTERPRISE INTELLIGENCE";
inline constexpr char secureSession[] = "SECURE SESSION";
inline constexpr char page[] = "Dashboard";
inline constexpr char loading[] = "Loading dashboard";
inline constexpr char connectionProblem[] = "Connection problem";
inline constexpr char unavailable[] = "Dashboard unavailable";
inline constexpr char tryAgain[] = "TRY AGAIN";
inline constexpr char signOut[] = "Sign out";
} // namespace DashboardWords

// The company and the user as the dashboard names them. Like every text from the server, each
// is cut for display (core/text/display_text.h).
[[nodiscard]] QString companyNameText(const DashboardData& dashboard);
[[nodiscard]] QString userNameText(const AuthUser& user);
// The eight cards, in the order they are laid out.
[[nodiscard]] std::vector<MetricCardText> metricCardTexts(const DashboardData& dashboard, const AuthUser& user);
// What the security card says about the user's standing.
[[nodiscard]] QString securityLevel(const AuthUser& user);
[[nodiscard]] QString welcomeGreeting(const AuthUser& user);
// The company, then the user's roles in their order, or "Enterprise User" without any.
[[nodiscard]] QString welcomeSubtitle(const DashboardData& dashboard, const AuthUser& user);
[[nodiscard]] std::vector<StatusItemText> statusItemTexts(const DashboardData& dashboard, const AuthUser& user);
[[nodiscard]] QString footerText();
// How a screen reader reads a figure or a fact: its title, then its value.
[[nodiscard]] QString spokenText(const QString& title, const QString& value);

} // namespace corvane
