#pragma once

#include "features/company/models/company_connection.h"
#include "features/policy/models/organisation_policy.h"

#include <QString>

#include <vector>

namespace corvane {

// What an administrator set up for every user of this computer, in the system configuration folder
// only: never found through XDG_CONFIG_DIRS, which the user's own environment sets, so that no user
// can point the program at a folder of their own and escape a policy.
class Organisation {
public:
    static constexpr auto systemFolder = "/etc/xdg/corvane/corvane-one";

    // No policy file: the program as it is without one.
    Organisation() = default;

    // Reads the policy file of `folder` once, printing each of its problems on standard error.
    [[nodiscard]] static Organisation read(const QString& folder = QString::fromUtf8(systemFolder));

    [[nodiscard]] bool hasPolicyFile() const { return hasPolicyFile_; }
    [[nodiscard]] const OrganisationPolicy& policy() const { return policy_; }
    [[nodiscard]] const std::vector<std::string>& problems() const { return problems_; }

    // The companies the organisation provides: with a policy file, from its folder only, so that a
    // user cannot add companies where typing them is closed; without one, from the first system
    // configuration folder that holds a companies file.
    [[nodiscard]] std::vector<CompanyConnection> providedCompanies() const;

private:
    QString folder_;
    bool hasPolicyFile_ = false;
    OrganisationPolicy policy_;
    std::vector<std::string> problems_;
};

} // namespace corvane
