#include "soak/process_census.h"
#include "support/wait_until.h"

#include <QProcess>
#include <QTest>

#include <signal.h>
#include <unistd.h>

#include <memory>
#include <vector>

using corvane::test::EngineProcesses;
using corvane::test::engineProcessesUnder;

namespace {

// A shell that stands in for a helper of the engine: its command line carries `switches`, and with
// `forks` it also forks a copy of itself that keeps that command line, as a zygote does. Both
// wait on the shell's input, so that nothing comes and goes while the census looks.
// With `retitled`, the command line is one text instead: `switches` joined by spaces as the
// program's name, as when the engine rewrites a helper's title.
std::unique_ptr<QProcess> startHelper(const QStringList& switches, bool forks, bool retitled = false)
{
    auto helper = std::make_unique<QProcess>();
    // A group of its own, so that the forked copy goes with it.
    helper->setChildProcessModifier([] { setpgid(0, 0); });
    if (retitled) {
        helper->start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QStringLiteral("exec -a \"$0\" bash -c 'read line'"),
                                                   switches.join(QLatin1Char(' '))});
        return helper;
    }
    const QString script =
        forks ? QStringLiteral("exec 3<&0; (read line <&3) & read line") : QStringLiteral("read line");
    helper->start(QStringLiteral("/bin/sh"),
                  QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + switches);
    return helper;
}

bool operator==(const EngineProcesses& a, const EngineProcesses& b)
{
    return a.renderer == b.renderer && a.zygote == b.zygote && a.gpuProcess == b.gpuProcess && a.utility == b.utility
        && a.other == b.other;
}

QString describe(const EngineProcesses& p)
{
    return QStringLiteral("renderer %1, zygote %2, gpu-process %3, utility %4, other %5")
        .arg(p.renderer).arg(p.zygote).arg(p.gpuProcess).arg(p.utility).arg(p.other);
}

} // namespace

class TestProcessCensus : public QObject {
    Q_OBJECT
private slots:
    void countsEachHelperBelowThisProcessByKind()
    {
        std::vector<std::unique_ptr<QProcess>> helpers;
        for (int zygote = 0; zygote < 2; ++zygote)
            helpers.push_back(startHelper({QStringLiteral("--type=zygote")}, true));
        helpers.push_back(startHelper({QStringLiteral("--type=zygote"), QStringLiteral("--no-zygote-sandbox")}, true));
        helpers.push_back(startHelper({QStringLiteral("--type=gpu-process")}, false));
        // A helper whose title the engine rewrote: one text, the arguments joined by spaces.
        helpers.push_back(startHelper({QStringLiteral("QtWebEngineProcess --type=gpu-process")}, false, true));
        helpers.push_back(startHelper({QStringLiteral("--type=utility")}, false));
        helpers.push_back(startHelper({QStringLiteral("--type=ppapi")}, false));
        helpers.push_back(startHelper({QStringLiteral("--lang=en")}, true)); // not the engine's
        for (const auto& helper : helpers)
            QVERIFY(helper->waitForStarted());

        // The forks of the sandboxed zygote render pages; those of the other one are utilities.
        const EngineProcesses expected{.renderer = 2, .zygote = 3, .gpuProcess = 2, .utility = 2, .other = 1};
        EngineProcesses seen;
        const bool matched = corvane::test::waitUntil([&] {
            seen = engineProcessesUnder(getpid());
            return seen == expected;
        });

        for (const auto& helper : helpers)
            kill(-static_cast<pid_t>(helper->processId()), SIGKILL);
        for (const auto& helper : helpers)
            helper->waitForFinished();
        QVERIFY2(matched, qPrintable(QStringLiteral("saw %1, expected %2").arg(describe(seen), describe(expected))));
        QVERIFY2(corvane::test::waitUntil([] { return engineProcessesUnder(getpid()).total() == 0; }),
                 "helpers were still counted after they ended");
    }

    void residentMemoryFollowsWhatThisProcessTouches()
    {
        const double before = corvane::test::residentMiB();
        QVERIFY(before > 1);
        const std::vector<char> block(64 << 20, 1); // written through, so every page is resident
        const double growth = corvane::test::residentMiB() - before;
        QVERIFY2(growth >= 60 && growth < 80, qPrintable(QStringLiteral("grew %1 MiB").arg(growth)));
    }
};

QTEST_GUILESS_MAIN(TestProcessCensus)
#include "tst_process_census.moc"
