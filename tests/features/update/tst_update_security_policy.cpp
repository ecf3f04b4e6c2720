/*
 * Holds the update policy's address and version rules to tables of accepted and refused examples.
 * Each URL is parsed, then put to one of three rules: addresses on the update host in general, the
 * one manifest address, or installer files by folder and name. The host is read from the policy,
 * so the tables follow it, while paths and file names are spelled out here. Versions are compared
 * separately, against an installed 1.2.0+5.
 */
#include "core/uri/uri.h"
#include "features/update/models/app_version.h"
#include "features/update/policies/update_security_policy.h"

#include <gtest/gtest.h>

#include <algorithm>

using corvane::AppVersion;
using corvane::Uri;
namespace UpdateSecurityPolicy = corvane::UpdateSecurityPolicy;

namespace {

std::string host()
{
    return UpdateSecurityPolicy::updateServerHost();
}

std::string upperCase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

struct UriCase {
    std::string url;
    bool trusted;
};

// Goes on after a mismatch, so one run shows all wrong verdicts; the URL is streamed because the
// failing statement is the same for each case.
void expectJudged(const std::vector<UriCase>& cases, bool (*rule)(const Uri&))
{
    for (const auto& [url, trusted] : cases)
        EXPECT_EQ(rule(Uri::parse(url)), trusted) << url;
}

TEST(UpdateSecurityPolicyTest, TheManifestLivesAtOneFixedHttpsAddress)
{
    const auto& uri = UpdateSecurityPolicy::manifestUri();
    EXPECT_EQ(uri.toString(), "https://" + host() + "/v1/windows-x64/manifest.json");
    EXPECT_TRUE(UpdateSecurityPolicy::isTrustedManifestUri(uri));
    // Compares addresses, not values: both calls must give the same object, not an equal copy.
    EXPECT_EQ(&uri, &UpdateSecurityPolicy::manifestUri());
}

TEST(UpdateSecurityPolicyTest, UpdateAddressesAreHttpsOnTheUpdateHostOnly)
{
    const auto path = "/v1/windows-x64/manifest.json";
    // Scheme and host match in either letter case, :443 equals no port, and path and query are
    // free at this level. User info, another port and a fragment refuse the address, even the
    // empty fragment of a lone #. The host must match whole: neither a longer name that begins
    // with it nor a subdomain passes.
    expectJudged({
        {"https://" + host() + path, true},
        {"https://" + host() + ":443" + path, true},
        {"HTTPS://" + upperCase(host()) + path, true},
        {"https://" + host() + "/anything?at=all", true},
        {"http://" + host() + path, false},
        {"https://" + host() + ":8443" + path, false},
        {"https://user@" + host() + path, false},
        {"https://user:secret@" + host() + path, false},
        {"https://" + host() + path + "#", false},
        {"https://" + host() + path + "#top", false},
        {"https://evil.example" + std::string(path), false},
        {"https://" + host() + ".evil.example" + path, false},
        {"https://evil." + host() + path, false},
        {std::string(path), false},
    }, UpdateSecurityPolicy::isTrustedUpdateUri);
}

TEST(UpdateSecurityPolicyTest, TheManifestAddressMatchesExactlyWithoutQuery)
{
    const auto base = "https://" + host();
    // Here the path counts exactly as written: letter case matters, %2E does not pass for the dot
    // it encodes, and a lone ? is already a query.
    expectJudged({
        {base + "/v1/windows-x64/manifest.json", true},
        {base + "/v1/windows-x64/manifest.json/", false},
        {base + "/v1/windows-x64/Manifest.json", false},
        {base + "/V1/windows-x64/manifest.json", false},
        {base + "/v1/windows-x64/manifest%2Ejson", false},
        {base + "/v1/windows-x64/manifest.json?x=1", false},
        {base + "/v1/windows-x64/manifest.json?", false},
        {"http://" + host() + "/v1/windows-x64/manifest.json", false},
    }, UpdateSecurityPolicy::isTrustedManifestUri);
}

TEST(UpdateSecurityPolicyTest, InstallersLieDirectlyInTheReleasesFolderUnderTheirFixedName)
{
    const auto releases = "https://" + host() + "/v1/windows-x64/releases/";
    const std::string name = "CORVANE-ONE-1.4.2-build37-windows-x64.exe";
    // The version needs three numbers and the build at least one digit; leading zeros and build 0
    // pass. Percent-encoding is refused even where it decodes to the right character, as %2D does
    // to the hyphen, and %2F or %5C cannot bring in a separator.
    expectJudged({
        {releases + name, true},
        {releases + "CORVANE-ONE-10.04.200-build0-windows-x64.exe", true},
        {"https://" + host() + ":443/v1/windows-x64/releases/" + name, true},
        {releases, false},
        {releases + "2026/" + name, false},
        {releases + "%2F" + name, false},
        {releases + "%5C" + name, false},
        {releases + "a%5C" + name, false},
        {releases + "corvane-one-1.4.2-build37-windows-x64.exe", false},
        {releases + "CORVANE-ONE-1.4.2-build37-windows-x64.EXE", false},
        {releases + "CORVANE-ONE-1.4.2-build37-windows-x64%2Eexe", false},
        {releases + "CORVANE%2DONE-1.4.2-build37-windows-x64.exe", false},
        {releases + "CORVANE-ONE-1.4-build37-windows-x64.exe", false},
        {releases + "CORVANE-ONE-1.4.2-windows-x64.exe", false},
        {releases + "CORVANE-ONE-1.4.2-build-windows-x64.exe", false},
        {releases + "CORVANE-ONE-1.4.2-build37-windows-arm64.exe", false},
        {releases + name + ".sig", false},
        {releases + name + "?", false},
        {releases + name + "?download=1", false},
        {releases + name + "#", false},
        {"https://" + host() + "/v1/windows-x64/" + name, false},
        {"https://" + host() + "/v1/windows-x64/releases" + name, false},
        {"http://" + host() + "/v1/windows-x64/releases/" + name, false},
        {"https://downloads.example/v1/windows-x64/releases/" + name, false},
    }, UpdateSecurityPolicy::isTrustedInstallerUri);
}

TEST(UpdateSecurityPolicyTest, ADowngradeIsAnOlderVersionBuildIncluded)
{
    // The release numbers outweigh the build: 1.1.9+99 is older than 1.2.0+5 despite its higher
    // build. An equal version is no downgrade.
    const auto installed = AppVersion::parse("1.2.0+5");
    EXPECT_TRUE(UpdateSecurityPolicy::isDowngrade(AppVersion::parse("1.2.0+4"), installed));
    EXPECT_TRUE(UpdateSecurityPolicy::isDowngrade(AppVersion::parse("1.1.9+99"), installed));
    EXPECT_FALSE(UpdateSecurityPolicy::isDowngrade(AppVersion::parse("1.2.0+5"), installed));
    EXPECT_FALSE(UpdateSecurityPolicy::isDowngrade(AppVersion::parse("1.2.0+6"), installed));
}

} // namespace
