#include "soak/process_census.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

#include <optional>

namespace corvane::test {
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parent of a process from /proc/<pid>/stat: the field after the state, which follows the
// command name in parentheses (itself free to hold spaces and parentheses). None when it is gone.
std::optional<pid_t> parentOf(const QString& pid)
{
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    bool ok = false;
    const pid_t parent = fields.size() > 1 ? fields[1].toInt(&ok) : 0;
    return ok ? std::optional(parent) : std::nullopt;
}

// The engine may rewrite a process's title, and its command line then reads as one text with the
// arguments joined by spaces (seen with a session bus): both forms are taken apart.
QList<QByteArray> argumentsOf(pid_t pid)
{
    QList<QByteArray> arguments = readAll(QStringLiteral("/proc/%1/cmdline").arg(pid)).replace('\0', ' ').split(' ');
    arguments.removeAll(QByteArray());
    return arguments;
}

// The value of the `--type=` switch among a command line's arguments; empty without one.
QByteArray typeIn(const QList<QByteArray>& arguments)
{
    static const QByteArray prefix = "--type=";
    for (const QByteArray& argument : arguments) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return {};
}

} // namespace

double residentMiB()
{
    for (const QByteArray& line : readAll(QStringLiteral("/proc/self/status")).split('\n')) {
        if (line.startsWith("VmRSS:")) // "VmRSS:     123456 kB"
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

EngineProcesses engineProcessesUnder(pid_t root)
{
    QMultiHash<pid_t, pid_t> children;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool numeric = false;
        const pid_t child = pid.toInt(&numeric);
        if (!numeric)
            continue;
        if (const std::optional<pid_t> parent = parentOf(pid))
            children.insert(*parent, child);
    }

    EngineProcesses found;
    // Each process below the root with the command line of its parent, read once.
    QList<std::pair<pid_t, QList<QByteArray>>> pending;
    for (const pid_t child : children.values(root))
        pending.append(std::pair(child, QList<QByteArray>()));
    while (!pending.isEmpty()) {
        const auto [pid, parentArguments] = pending.takeLast();
        const QList<QByteArray> arguments = argumentsOf(pid);
        for (const pid_t child : children.values(pid))
            pending.append(std::pair(child, arguments));
        QByteArray type = typeIn(arguments);
        // A zygote's children are forks that keep its command line. The sandboxed zygote forks
        // the renderers; the other one ("--no-zygote-sandbox") helpers that set up their own sandbox.
        if (type == "zygote" && typeIn(parentArguments) == "zygote")
            type = parentArguments.contains("--no-zygote-sandbox") ? "utility" : "renderer";
        if (type.isEmpty())
            continue;
        if (type == "renderer")
            ++found.renderer;
        else if (type == "zygote")
            ++found.zygote;
        else if (type == "gpu-process")
            ++found.gpuProcess;
        else if (type == "utility")
            ++found.utility;
        else
            ++found.other;
    }
    return found;
}

} // namespace corvane::test
