#pragma once

// Every word of the start screen: its heading, the two panels, the remembered companies' rows,
// the forget notice and the messages of its state. Plain text; the widgets make their QString of
// it, filling in a company's name where a text holds "%1".
namespace corvane::StartTexts {

inline constexpr char screenName[] = "Choose your company";
inline constexpr char wordmark[] = "CORVANE ONE";
inline constexpr char lead[] = "Choose the company you work for, then sign in.";

// The companies panel.
inline constexpr char recentTitle[] = "Recent companies";
inline constexpr char providedTitle[] = "Companies of your organisation";
inline constexpr char recentEmpty[] =
    "Companies you connect to appear here, so that you can return to yours with one click.";
inline constexpr char providedEmpty[] = "Your organisation has not provided a company yet.";
inline constexpr char rememberedCaption[] =
    "Only a company's address, ID and name are remembered on this computer; never a user name, password or sign-in.";
inline constexpr char openCompany[] = "Open %1";
inline constexpr char forgetCompany[] = "Forget %1";
inline constexpr char provided[] = "Provided by your organisation";
inline constexpr char forgotten[] = "%1 forgotten";
inline constexpr char undo[] = "Undo";

// The connect panel.
inline constexpr char connectTitle[] = "Connect to a company";
inline constexpr char connectLead[] = "Your company's administrator gives you its sign-in address and company ID.";
inline constexpr char addressLabel[] = "Company sign-in address";
inline constexpr char addressHint[] = "https://erp.example.com/api/v1/";
inline constexpr char companyIdLabel[] = "Company ID";
inline constexpr char companyIdHint[] = "123e4567-e89b-12d3-a456-426614174000";
inline constexpr char companyNameLabel[] = "Company name";
inline constexpr char companyNameHint[] = "Acme Trading";
inline constexpr char proceed[] = "Continue";
inline constexpr char withoutCompany[] = "Continue without a company connection";

// Messages of the screen's state.
inline constexpr char rememberFailed[] = "This company could not be remembered for the next start.";
inline constexpr char forgetFailed[] = "The list of companies could not be saved.";

} // namespace corvane::StartTexts
