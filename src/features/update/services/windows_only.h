#pragma once

#include <QCoro/QCoroTask>

#include <coroutine>
#include <string>
#include <string_view>

namespace corvane {

// The task a service that exists only for Windows yields on other platforms: it fails at once
// with Failure(message), carried by the task like any other failure of the service.
template <typename T, typename Failure>
[[nodiscard]] QCoro::Task<T> refuseOffWindows(std::string_view message)
{
    throw Failure(std::string(message));
    // Never reached; the co_await only makes this a coroutine, so the throw ends up in the task.
    co_await std::suspend_never{};
}

} // namespace corvane
