#pragma once

#include <QtGlobal>

namespace corvane::test {

// The process's resident memory as Linux reports it, for tests that bound what an input costs.
namespace PeakMemory {

// Lets the peak resident size start again from the current one; false where the system does not.
[[nodiscard]] bool reset();
[[nodiscard]] qint64 residentBytes();
[[nodiscard]] qint64 peakBytes();

} // namespace PeakMemory
} // namespace corvane::test
