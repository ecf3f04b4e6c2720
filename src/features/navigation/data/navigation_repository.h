#pragma once

#include "core/message_exception.h"
#include "features/navigation/models/navigation_data.h"

#include <QCoro/QCoroTask>

#include <string>

namespace corvane {

class ApiClient;
class HttpFailure;

// Why the authorized modules could not be loaded; `message` is shown to the user as it stands.
class NavigationException : public MessageException {
public:
    using MessageException::MessageException;
};

// Asks the company server which modules the signed-in user may open. Uses the client it is given
// and never closes it.
class NavigationRepository {
public:
    explicit NavigationRepository(ApiClient& apiClient) : apiClient_(apiClient) {}

    // Throws NavigationException for a failed request or an empty answer.
    [[nodiscard]] QCoro::Task<NavigationData> fetchNavigation();

    // The sentence a failed request stands for.
    [[nodiscard]] static std::string failureMessage(const HttpFailure& failure);

private:
    ApiClient& apiClient_;
};

} // namespace corvane
