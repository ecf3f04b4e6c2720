#include "core/network/http_session.h"

#include "core/network/http_failure.h"

#include <stdexcept>

namespace corvane {
namespace {

// A request that never left: its wait ends at once in `failure`.
QCoro::Task<HttpExchange> failed(HttpFailure failure)
{
    throw failure;
    co_return HttpExchange{};
}

} // namespace

HttpSession::HttpSession() = default;

HttpSession::~HttpSession() = default;

QCoro::Task<HttpExchange> HttpSession::send(HttpRequest request)
{
    if (!transport_) {
        try {
            transport_ = NetworkLibrary::function(transportEntry)();
        } catch (const std::runtime_error& error) {
            return failed(HttpFailure(HttpFailureKind::other, error.what()));
        }
    }
    return transport_->send(std::move(request));
}

void HttpSession::abortAll()
{
    if (transport_)
        transport_->abortAll();
}

} // namespace corvane
