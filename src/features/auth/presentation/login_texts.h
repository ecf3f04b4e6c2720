#pragma once

#include "core/platform/platform_name.h"

// Every word of the sign-in page: its brand lines, the hero, the card, the company badge and the
// messages of its state. Plain text; the widgets make their QString of it.
namespace corvane::LoginTexts {

// Two short lines under one symbol.
struct TwoLines {
    const char* first;
    const char* second;
};

// The brand bar, the mobile brand and the footer.
inline constexpr char productName[] = "CORVANE ONE";
inline constexpr char platformLine[] = "ENTERPRISE INTELLIGENCE PLATFORM";
inline constexpr char tagline[] = "PEOPLE  |  PROCESS  |  INTELLIGENCE  |  A BRIGHTER TOMORROW";
inline constexpr char footerLine[] = "CORVANE ONE  •  SECURE ENTERPRISE PLATFORM";
inline constexpr char footerValues[] = "SECURE  •  RELIABLE  •  ALWAYS IMPROVING";
inline constexpr char footerPromise[] = "Building a Smarter Tomorrow";

// The hero panel, its capability chips in their order.
inline constexpr char welcome[] = "WELCOME TO";
inline constexpr char promise[] = "Smarter People. Stronger Organizations.";
inline constexpr char motto[] = "INTELLIGENCE TURNS VISION INTO REALITY";
inline constexpr TwoLines capabilities[] = {
    {"Business", "Intelligence"},
    {"Process", "Automation"},
    {"Team", "Collaboration"},
    {"Enterprise", "Security"},
};

// The company badge.
inline constexpr char verifyingCompanyServer[] = "Verifying company server...";
inline constexpr char verifiedCompanySuffix[] = "  |  Verified company";
inline constexpr char trustedWorkspace[] = "Trusted enterprise workspace";
inline constexpr char verifiedCompanySpoken[] = ", verified company";

// The card, its security points in their order.
inline constexpr char signIn[] = "Sign in";
inline constexpr char subtitleVerified[] = "Access your secure workspace";
inline constexpr char subtitleVerifying[] = "Verifying your secure workspace";
inline constexpr char username[] = "Username";
inline constexpr char password[] = "Password";
inline constexpr char showPassword[] = "Show password";
inline constexpr char hidePassword[] = "Hide password";
inline constexpr char retry[] = "RETRY";
inline constexpr char retrySpoken[] = "Retry";
inline constexpr char retryDescription[] = "Checks the company server again";
inline constexpr char secureAccess[] = "SECURE ACCESS";
inline constexpr TwoLines securityPoints[] = {
    {"Secure", "Access"},
    {"Protected", "Session"},
    {"Enterprise", "Security"},
    {platformName, "Optimized"},
};
inline constexpr char closingLine[] = "Secure  •  Reliable  •  Always Improving";
inline constexpr char chooseCompany[] = "Choose a company";
inline constexpr char changeCompany[] = "Change company";

// The sign-in button.
inline constexpr char signInButton[] = "SIGN IN";
inline constexpr char verifyingCompanyButton[] = "VERIFYING COMPANY";
inline constexpr char signingInSpoken[] = "Signing in";
inline constexpr char verifyingCompanySpoken[] = "Verifying company";

// Messages of the sign-in's state.
inline constexpr char notConfigured[] = "This company server is not configured.";
inline constexpr char companyCheckFailed[] = "Unable to verify the company server.";
inline constexpr char unexpectedSignInError[] = "An unexpected sign-in error occurred.";

} // namespace corvane::LoginTexts
