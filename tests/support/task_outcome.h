#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace corvane::test {

// How a task ended: its value, or the exception it threw.
template <typename T>
struct TaskOutcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    std::optional<Value> value;
    std::exception_ptr error;

    // The exception when it is an `E`; none when the task succeeded or threw something else.
    template <typename E>
    [[nodiscard]] std::optional<E> errorAs() const
    {
        if (!error)
            return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E& caught) {
            return caught;
        } catch (...) {
            return std::nullopt;
        }
    }
};

// A task that ends with the outcome of `task` instead of throwing; it starts at once, so a test
// can hold several of them while they run.
template <typename T>
[[nodiscard]] QCoro::Task<TaskOutcome<T>> captureOutcome(QCoro::Task<T> task)
{
    TaskOutcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome.value.emplace();
        } else {
            outcome.value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

// Runs the event loop until the task ends. (QCoro::waitFor alone never returns from a task that
// throws.)
template <typename T>
[[nodiscard]] TaskOutcome<T> waitForOutcome(QCoro::Task<T> task)
{
    return QCoro::waitFor(captureOutcome(std::move(task)));
}

} // namespace corvane::test
