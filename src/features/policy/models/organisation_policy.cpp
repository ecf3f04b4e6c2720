/*
 * Turns the text of a policy file into an OrganisationPolicy and a list of problems.
 * readOrganisationPolicy() splits the text into lines, keeps track of the current group and hands
 * each key of [policy] to a Reader, which sets the field or reports why it could not. Fields that
 * no line names keep their defaults. The table boolKeys drives both the Reader and restrictive(),
 * so a bad value and an unreadable file lead to the same choices.
 */
#include "features/policy/models/organisation_policy.h"

#include <array>
#include <charconv>
#include <optional>

namespace corvane {
namespace {

constexpr std::string_view policyGroup = "policy";
constexpr int restrictiveIdleMinutes = 15;

// Ties a key of the file to the field it sets. The field is a pointer to member, so one loop can
// serve all the boolean policies.
struct BoolKey {
    std::string_view name;
    bool OrganisationPolicy::*field;
    bool restrictive;
};

// A new boolean policy needs a row here, or its key is reported as unknown and restrictive()
// leaves its default. Mind the last column: sign_out_on_lock restricts by being true, the others
// by being false.
constexpr std::array boolKeys{
    BoolKey{"update_check", &OrganisationPolicy::updateCheck, false},
    BoolKey{"company_entry", &OrganisationPolicy::companyEntry, false},
    BoolKey{"sign_in_without_company", &OrganisationPolicy::signInWithoutCompany, false},
    BoolKey{"remember_companies", &OrganisationPolicy::rememberCompanies, false},
    BoolKey{"exports", &OrganisationPolicy::exports, false},
    BoolKey{"sign_out_on_lock", &OrganisationPolicy::signOutOnLock, true},
};
constexpr std::string_view idleMinutesKey = "sign_out_after_idle_minutes";

// Returns a view into the caller's text, so nothing is copied and that text must outlive it.
// Dropping "\r" lets files with Windows line ends read the same.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The match is exact: "True", "1" and "yes" give nothing, and the caller then applies the
// restrictive value.
std::optional<bool> boolFrom(std::string_view value)
{
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    return std::nullopt;
}

std::optional<int> idleMinutesFrom(std::string_view value)
{
    int minutes = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), minutes);
    // The number must fill the whole value: "15m" stops at the "m" and is refused, and a number
    // too large for an int comes back as an error.
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return std::nullopt;
    // 0 passes as "never sign out", while 1, -5 and 1441 fall outside 2 to 1440 and are refused.
    if (minutes != 0 && (minutes < OrganisationPolicy::idleMinutesMin || minutes > OrganisationPolicy::idleMinutesMax))
        return std::nullopt;
    return minutes;
}

class Reader {
public:
    explicit Reader(std::string_view filePath) : prefix_("CORVANE ONE: " + std::string(filePath) + ": ") {}

    // One `key=value` of the [policy] group; `value` is absent when the line has no "=".
    void take(std::string_view key, std::optional<std::string_view> value)
    {
        const std::string quoted = value ? " (\"" + std::string(*value) + "\")" : std::string();
        for (const BoolKey& known : boolKeys) {
            if (known.name != key)
                continue;
            const auto parsed = value ? boolFrom(*value) : std::nullopt;
            // Assigned even when the value is bad, so the last line for a repeated key decides:
            // "exports=true" followed by "exports=maybe" leaves exports at false.
            reading_.policy.*known.field = parsed.value_or(known.restrictive);
            if (!parsed)
                report(std::string(key) + ": the value" + quoted + " is not true or false; " +
                       (known.restrictive ? "true" : "false") + " applies.");
            return;
        }
        if (key == idleMinutesKey) {
            const auto parsed = value ? idleMinutesFrom(*value) : std::nullopt;
            reading_.policy.signOutAfterIdleMinutes = parsed.value_or(restrictiveIdleMinutes);
            if (!parsed)
                report(std::string(key) + ": the value" + quoted + " is not 0 or a number of minutes from " +
                       std::to_string(OrganisationPolicy::idleMinutesMin) + " to " +
                       std::to_string(OrganisationPolicy::idleMinutesMax) + "; " +
                       std::to_string(restrictiveIdleMinutes) + " applies.");
            return;
        }
        unknown(key);
    }

    void unknown(std::string_view key) { report("unknown key \"" + std::string(key) + "\" is ignored."); }
    void report(const std::string& line) { reading_.problems.push_back(prefix_ + line); }

    // Callable on an expiring Reader only, because it moves the reading out.
    [[nodiscard]] OrganisationPolicyReading result() && { return std::move(reading_); }

private:
    std::string prefix_;
    OrganisationPolicyReading reading_;
};

} // namespace

OrganisationPolicy OrganisationPolicy::restrictive()
{
    OrganisationPolicy policy;
    for (const BoolKey& key : boolKeys)
        policy.*key.field = key.restrictive;
    policy.signOutAfterIdleMinutes = restrictiveIdleMinutes;
    return policy;
}

OrganisationPolicyReading readOrganisationPolicy(std::string_view text, std::string_view filePath)
{
    Reader reader(filePath);
    std::string group;
    while (!text.empty()) {
        // Each pass cuts one line off the front of `text`. The last line may lack its newline:
        // find() then gives npos, substr() takes the rest, and `text` becomes empty, which ends
        // the loop.
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            // Trimmed inside the brackets too, so "[ policy ]" opens the same group as "[policy]".
            group = trimmed(line.substr(1, line.size() - 2));
            continue;
        }
        const auto equals = line.find('=');
        // A line without "=" still names the key it was meant for, so that key stays closed.
        const std::string_view key =
            trimmed(equals == std::string_view::npos ? line.substr(0, line.find_first_of(" \t")) : line.substr(0, equals));
        // Absent and empty are kept apart for the report: "exports" alone has no value to quote,
        // while "exports=" is quoted as (""). Both end up restrictive. Only the first "=" splits
        // the line, so "exports=a=b" has the value "a=b".
        const std::optional<std::string_view> value =
            equals == std::string_view::npos ? std::nullopt : std::optional(trimmed(line.substr(equals + 1)));
        // The group counts as much as the key: "exports=false" under [other] changes nothing and
        // is reported as "other/exports".
        if (group == policyGroup)
            reader.take(key, value);
        else
            reader.unknown(group.empty() ? std::string(key) : group + "/" + std::string(key));
    }
    return std::move(reader).result();
}

OrganisationPolicyReading unreadableOrganisationPolicy(std::string_view filePath)
{
    OrganisationPolicyReading reading{OrganisationPolicy::restrictive(), {}};
    reading.problems.push_back("CORVANE ONE: " + std::string(filePath) +
                               ": the file cannot be read; every policy takes its restrictive value.");
    return reading;
}

} // namespace corvane
