/*
 * Checks how the text of a policy file becomes an OrganisationPolicy and a list of problem
 * messages. Each table row pairs a text with the policy and the messages it must give, and one
 * parameterised test runs readOrganisationPolicy over the rows. An expected policy is the default
 * one with the changes its text makes, so a changed default shows up here too. Two plain tests pin
 * what restrictive() holds and what a file that cannot be read gives. The table hands the text
 * over directly, so the path serves there only as the name used in the messages.
 */
#include "features/policy/models/organisation_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using corvane::OrganisationPolicy;
using corvane::readOrganisationPolicy;
using corvane::unreadableOrganisationPolicy;

namespace {

constexpr auto file = "/etc/xdg/corvane/corvane-one/policy.ini";
// Messages are compared as whole strings, so this start has to match the reader's output to the
// character, including the space after each colon.
const std::string prefix = std::string("CORVANE ONE: ") + file + ": ";

// Takes a plain function pointer, so the lambdas in the table can't capture anything. Fields the
// lambda leaves alone keep their defaults, which makes the comparison also prove that the other
// keys stayed untouched.
OrganisationPolicy with(void (*change)(OrganisationPolicy&))
{
    OrganisationPolicy policy;
    change(policy);
    return policy;
}

struct Case {
    const char* name;
    std::string text;
    OrganisationPolicy expected;
    std::vector<std::string> problems;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class OrganisationPolicyTable : public testing::TestWithParam<Case> {};

TEST_P(OrganisationPolicyTable, readsWhatTheFileSays)
{
    const Case& c = GetParam();
    const auto reading = readOrganisationPolicy(c.text, file);
    // The whole policy and the whole list are compared, so an extra message, a missing one or a
    // different order fails the row.
    EXPECT_EQ(reading.policy, c.expected);
    EXPECT_EQ(reading.problems, c.problems);
}

// The rows show that a bad value is treated differently from a bad key. A known key with a bad
// value takes its restrictive value, while an unknown key changes nothing; both are reported. For
// the idle minutes 0 and 2 to 1440 are accepted, so 1 and 1441 both give 15.
INSTANTIATE_TEST_SUITE_P(
    Files, OrganisationPolicyTable,
    testing::Values(
        Case{"empty file keeps every default", "", OrganisationPolicy{}, {}},
        Case{"every key closed",
             "[policy]\nupdate_check=false\ncompany_entry=false\nsign_in_without_company=false\n"
             "remember_companies=false\nexports=false\nsign_out_on_lock=true\nsign_out_after_idle_minutes=30\n",
             with([](OrganisationPolicy& p) {
                 p = OrganisationPolicy::restrictive();
                 // restrictive() sets 15 minutes, so the 30 from the text has to be put in after
                 // it.
                 p.signOutAfterIdleMinutes = 30;
             }),
             {}},
        Case{"defaults written out, with comments, blanks, spaces and CRLF",
             "; set by IT\r\n# second comment\r\n\r\n[ policy ]\r\n  update_check = true \r\ncompany_entry=true\r\n"
             "sign_out_on_lock=false\r\nsign_out_after_idle_minutes=0\r\n",
             OrganisationPolicy{}, {}},
        Case{"idle minutes at the bottom of the range",
             "[policy]\nsign_out_after_idle_minutes=2\n",
             with([](OrganisationPolicy& p) { p.signOutAfterIdleMinutes = 2; }), {}},
        Case{"idle minutes at the top of the range",
             "[policy]\nsign_out_after_idle_minutes=1440\n",
             with([](OrganisationPolicy& p) { p.signOutAfterIdleMinutes = 1440; }), {}},
        Case{"a value that is not true or false closes the key",
             "[policy]\nupdate_check=yes\nsign_out_on_lock=False\n",
             with([](OrganisationPolicy& p) {
                 // Closing a key doesn't always mean false: update_check goes to false, but
                 // sign_out_on_lock goes to true. "False" with a capital is refused as well, so
                 // the match is case-sensitive.
                 p.updateCheck = false;
                 p.signOutOnLock = true;
             }),
             {prefix + "update_check: the value (\"yes\") is not true or false; false applies.",
              prefix + "sign_out_on_lock: the value (\"False\") is not true or false; true applies."}},
        Case{"an empty value closes the key",
             "[policy]\nremember_companies=\n",
             with([](OrganisationPolicy& p) { p.rememberCompanies = false; }),
             {prefix + "remember_companies: the value (\"\") is not true or false; false applies."}},
        Case{"a key line without = still closes its key",
             "[policy]\ncompany_entry false\n",
             with([](OrganisationPolicy& p) { p.companyEntry = false; }),
             {prefix + "company_entry: the value is not true or false; false applies."}},
        Case{"idle minutes below the range take 15",
             "[policy]\nsign_out_after_idle_minutes=1\n",
             with([](OrganisationPolicy& p) { p.signOutAfterIdleMinutes = 15; }),
             {prefix + "sign_out_after_idle_minutes: the value (\"1\") is not 0 or a number of minutes from 2 to "
                       "1440; 15 applies."}},
        Case{"idle minutes above the range take 15",
             "[policy]\nsign_out_after_idle_minutes=1441\n",
             with([](OrganisationPolicy& p) { p.signOutAfterIdleMinutes = 15; }),
             {prefix + "sign_out_after_idle_minutes: the value (\"1441\") is not 0 or a number of minutes from 2 to "
                       "1440; 15 applies."}},
        Case{"idle minutes with a unit take 15",
             "[policy]\nsign_out_after_idle_minutes=10m\n",
             with([](OrganisationPolicy& p) { p.signOutAfterIdleMinutes = 15; }),
             {prefix + "sign_out_after_idle_minutes: the value (\"10m\") is not 0 or a number of minutes from 2 to "
                       "1440; 15 applies."}},
        Case{"an unknown key is reported and changes nothing",
             "[policy]\nupdate_checks=false\n", OrganisationPolicy{},
             {prefix + "unknown key \"update_checks\" is ignored."}},
        Case{"keys outside the policy group are unknown, with their group",
             "update_check=false\n[Policy]\ncompany_entry=false\n", OrganisationPolicy{},
             {prefix + "unknown key \"update_check\" is ignored.",
              prefix + "unknown key \"Policy/company_entry\" is ignored."}},
        Case{"the exports key is read like the others",
             "[policy]\nexports=false\n",
             with([](OrganisationPolicy& p) { p.exports = false; }), {}}),
    [](const testing::TestParamInfo<Case>& row) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and each
        // name must be unique. "empty file keeps every default" becomes
        // "empty_file_keeps_every_default"; two rows differing only in punctuation would collide.
        std::string name = row.param.name;
        // The cast matters because std::isalnum is undefined for negative char values.
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(OrganisationPolicy, restrictiveClosesEveryKey)
{
    const OrganisationPolicy closed = OrganisationPolicy::restrictive();
    EXPECT_FALSE(closed.updateCheck);
    EXPECT_FALSE(closed.companyEntry);
    EXPECT_FALSE(closed.signInWithoutCompany);
    EXPECT_FALSE(closed.rememberCompanies);
    EXPECT_FALSE(closed.exports);
    EXPECT_TRUE(closed.signOutOnLock);
    // The same 15 that the table expects for idle minutes outside the range; both places change
    // together.
    EXPECT_EQ(closed.signOutAfterIdleMinutes, 15);
}

TEST(OrganisationPolicy, anUnreadableFileClosesEveryKeyAndSaysSo)
{
    const auto reading = unreadableOrganisationPolicy(file);
    EXPECT_EQ(reading.policy, OrganisationPolicy::restrictive());
    // One message stands for the whole file, with no key named, since no key could be looked at.
    EXPECT_EQ(reading.problems,
              std::vector<std::string>{prefix + "the file cannot be read; every policy takes its restrictive value."});
}

} // namespace
