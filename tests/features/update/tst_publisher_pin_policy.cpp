#include "core/format_exception.h"
#include "features/update/policies/publisher_pin_policy.h"

#include <gtest/gtest.h>

using corvane::FormatException;
using corvane::PublisherPinPolicy;
using corvane::PublisherSpkiPin;

namespace {

const std::string pinA(64, 'a');
const std::string pinB = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(PublisherPinPolicyTest, YieldsAFreshCopyOfThePinsInTheirOrder)
{
    const PublisherPinPolicy policy({{pinB}, {pinA}});
    auto pins = policy.validatePins();
    EXPECT_EQ(pins, (std::vector<PublisherSpkiPin>{{pinB}, {pinA}}));
    pins.push_back({pinA});
    EXPECT_EQ(policy.validatePins().size(), 2u);
}

TEST(PublisherPinPolicyTest, ThePinsOfTheBuildAreWellFormed)
{
    EXPECT_NO_THROW(static_cast<void>(PublisherPinPolicy().validatePins()));
}

TEST(PublisherPinPolicyTest, RefusesPinsThatAreNoSha256DigestOrRepeat)
{
    const std::vector<std::vector<PublisherSpkiPin>> cases = {
        {{std::string(63, 'a')}},
        {{std::string(65, 'a')}},
        {{""}},
        {{std::string(63, 'a') + "A"}},
        {{std::string(63, 'a') + "g"}},
        {{pinA}, {pinB}, {pinA}},
    };
    for (const auto& pins : cases) {
        try {
            static_cast<void>(PublisherPinPolicy(pins).validatePins());
            ADD_FAILURE() << "accepted " << pins.back().sha256Hex;
        } catch (const FormatException& error) {
            EXPECT_EQ(error.message(), "Invalid publisher key pin.");
        }
    }
}

} // namespace
