#pragma once

#include <QString>

#include <sys/types.h>

namespace corvane::test {

// The web engine's helper processes under one process, by the kind each names with its
// `--type=` switch.
struct EngineProcesses {
    int renderer = 0;
    int zygote = 0;
    int gpuProcess = 0;
    int utility = 0;
    int other = 0; // a kind of its own, none of the above

    [[nodiscard]] int total() const { return renderer + zygote + gpuProcess + utility + other; }
};

// The resident memory of this process in MiB, as /proc/self/status reports it (VmRSS).
[[nodiscard]] double residentMiB();

// The engine's helpers among the children of `root` and their descendants, read from /proc.
// Processes without a `--type=` switch are not the engine's and are left out. A zygote's forks
// keep its command line, so they are told apart by the zygote they come from.
[[nodiscard]] EngineProcesses engineProcessesUnder(pid_t root);

} // namespace corvane::test
