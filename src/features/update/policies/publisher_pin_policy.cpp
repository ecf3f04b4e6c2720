#include "features/update/policies/publisher_pin_policy.h"

#include "core/format_exception.h"
#include "core/text/hex_text.h"

#include <algorithm>

namespace corvane {
namespace {

// The pins of the build, written "<hex>,<hex>,..."; empty when none are configured.
std::vector<PublisherSpkiPin> configuredPins()
{
    std::vector<PublisherSpkiPin> pins;
    std::string_view list = CORVANE_PUBLISHER_SPKI_PINS;
    while (!list.empty()) {
        const auto comma = list.find(',');
        pins.push_back({std::string(list.substr(0, comma))});
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return pins;
}

bool isSha256Hex(const std::string& text)
{
    return text.size() == 64 && isLowerHex(text);
}

} // namespace

PublisherPinPolicy::PublisherPinPolicy() : PublisherPinPolicy(configuredPins()) {}

PublisherPinPolicy::PublisherPinPolicy(std::vector<PublisherSpkiPin> pins) : pins_(std::move(pins)) {}

std::vector<PublisherSpkiPin> PublisherPinPolicy::validatePins() const
{
    for (auto pin = pins_.begin(); pin != pins_.end(); ++pin)
        if (!isSha256Hex(pin->sha256Hex) || std::find(pins_.begin(), pin, *pin) != pin)
            throw FormatException(std::string(invalidPinMessage));
    return pins_;
}

} // namespace corvane
