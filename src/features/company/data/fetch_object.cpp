/*
 * Turns a failed request into the one sentence of the caller's table that fits it. The HTTP status
 * is looked at first, so a 401 or 403 wins whatever the kind of failure.
 */
#include "features/company/data/fetch_object.h"

namespace corvane {

std::string requestFailureMessage(const HttpFailure& failure, RequestFailureTexts texts)
{
    if (failure.statusCode() == 401)
        return std::string(texts.sessionExpired);
    if (failure.statusCode() == 403)
        return std::string(texts.accessDenied);
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::sendTimeout:
    case HttpFailureKind::receiveTimeout:
        return std::string(texts.timedOut);
    case HttpFailureKind::connectionError:
        return std::string(texts.unreachable);
    default:
        return std::string(texts.otherFailure);
    }
}

} // namespace corvane
