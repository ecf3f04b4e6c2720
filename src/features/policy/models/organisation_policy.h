#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// What the organisation decides for every user of this computer, from the [policy] group of its
// policy file. The defaults are the program's behaviour without a file. A key the program does not
// know or a value it cannot read is reported, and a value that could not be read takes the
// restrictive choice, so that a typo never opens what the organisation closed.
struct OrganisationPolicy {
    bool updateCheck = true;
    bool companyEntry = true;
    bool signInWithoutCompany = true;
    bool rememberCompanies = true;
    bool exports = true;
    bool signOutOnLock = false;
    // 0: never; else 2 to 1440.
    int signOutAfterIdleMinutes = 0;

    // Every key at the value an unreadable one takes.
    [[nodiscard]] static OrganisationPolicy restrictive();

    bool operator==(const OrganisationPolicy&) const = default;

    static constexpr auto fileName = "policy.ini";
    static constexpr int idleMinutesMin = 2;
    static constexpr int idleMinutesMax = 1440;
};

// A policy file as read: the policy it gives and one line for each key or value the program could
// not take, naming the file and the key.
struct OrganisationPolicyReading {
    OrganisationPolicy policy;
    std::vector<std::string> problems;
};

// Reads the text of the policy file at `filePath` (the path only names it in the problems).
[[nodiscard]] OrganisationPolicyReading readOrganisationPolicy(std::string_view text, std::string_view filePath);
// A policy file that exists but cannot be read at all: every key restrictive, and one problem.
[[nodiscard]] OrganisationPolicyReading unreadableOrganisationPolicy(std::string_view filePath);

} // namespace corvane
