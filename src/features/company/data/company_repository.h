#pragma once

#include "core/message_exception.h"
#include "features/company/models/company_bootstrap.h"

#include <QCoro/QCoroTask>

#include <string>

namespace corvane {

class ApiClient;
class HttpFailure;

// Why the company server could not be verified; `message` is shown to the user as it stands.
class CompanyBootstrapException : public MessageException {
public:
    using MessageException::MessageException;
};

// Asks the company server who it is before anyone may sign in. Uses the client it is given and
// never closes it.
class CompanyRepository {
public:
    explicit CompanyRepository(ApiClient& apiClient) : apiClient_(apiClient) {}

    // Throws CompanyBootstrapException for every failure of the request or the answer.
    [[nodiscard]] QCoro::Task<CompanyBootstrap> fetchBootstrap();

    // The sentence a failed request stands for.
    [[nodiscard]] static std::string failureMessage(const HttpFailure& failure);

private:
    ApiClient& apiClient_;
};

} // namespace corvane
