/*
 * Checks how command line arguments are sorted into the program's own options, Qt's options and
 * unknown ones. The first test calls the parser directly, row by row, and compares the exit code
 * and both output texts. The second starts the built program with almost no environment and
 * expects the same kind of answers from the real process. In both tables an empty expected output
 * means that nothing at all may be printed.
 */
#include "runner/command_line.h"

#include <QProcess>
#include <QTest>

#include <string>
#include <vector>

using corvane::readCommandLine;

// Lets the expected exit code be a column of a QTest table, which stores its cells as Qt meta
// types.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QString program = QStringLiteral(CORVANE_PROGRAM);
// The second test compares this with the output of the built program, so test and program have to
// be built with the same version and build number.
const QString versionLine =
    QStringLiteral("CORVANE ONE " CORVANE_APP_VERSION " (build " CORVANE_BUILD_NUMBER ")\n");

corvane::CommandLineAnswer read(const QStringList& arguments)
{
    // The views point into these strings, so the list is filled completely first: a push_back that
    // grows the vector can move short strings and leave earlier views dangling.
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return readCommandLine("/usr/bin/corvane-one", views, CORVANE_APP_VERSION, CORVANE_BUILD_NUMBER);
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersItsOwnOptionsAndLeavesQtItsOwn_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<int>>("exitCode");
        QTest::addColumn<QString>("standardOutputStart");
        QTest::addColumn<QString>("standardError");

        // No exit code means the program goes on to start. That differs from 0, which means it
        // answered and ends successfully.
        const std::optional<int> starts;
        const QString usage = QStringLiteral("Usage: corvane-one [--help | --version]\n");
        QTest::newRow("none") << QStringList{} << starts << QString() << QString();
        QTest::newRow("help") << QStringList{"--help"} << std::optional(0) << usage << QString();
        QTest::newRow("version") << QStringList{"--version"} << std::optional(0) << versionLine << QString();
        // "xcb" is taken as the value of -platform, and reading goes on after it, so --help is
        // still found.
        QTest::newRow("help after Qt's") << QStringList{"-platform", "xcb", "--help"} << std::optional(0) << usage
                                         << QString();
        QTest::newRow("Qt's platform") << QStringList{"-platform", "wayland"} << starts << QString() << QString();
        QTest::newRow("Qt's, two dashes") << QStringList{"--platform", "offscreen"} << starts << QString() << QString();
        // The value of a Qt option is Qt's too, even when it looks like one of ours.
        QTest::newRow("value that looks like ours") << QStringList{"-title", "--version"} << starts << QString()
                                                    << QString();
        QTest::newRow("session restore") << QStringList{"-session", "1017f3c2a8b000170000001234"} << starts << QString()
                                         << QString();
        // None of these takes the next argument: the first two are plain flags, and -style=Fusion
        // carries its value after the equals sign.
        QTest::newRow("Qt's flags") << QStringList{"-reverse", "-nograb", "-style=Fusion"} << starts << QString()
                                    << QString();
        QTest::newRow("unknown option") << QStringList{"--verbose"} << std::optional(2) << QString()
                                        << QStringLiteral("corvane-one: unknown argument \"--verbose\" (see corvane-one --help)\n");
        QTest::newRow("a link") << QStringList{"corvane://erp.example.com/"} << std::optional(2) << QString()
                                << QStringLiteral("corvane-one: unknown argument \"corvane://erp.example.com/\" (see corvane-one --help)\n");
        // There is no short form of --help; -h is refused like any other unknown argument.
        QTest::newRow("unknown after Qt's") << QStringList{"-platform", "xcb", "-h"} << std::optional(2) << QString()
                                            << QStringLiteral("corvane-one: unknown argument \"-h\" (see corvane-one --help)\n");
        // Only the first unknown argument is reported; the port switch after it does not appear in
        // the message.
        QTest::newRow("the web engine's switches") << QStringList{"--webEngineArgs", "--remote-debugging-port=9222"}
                                                   << std::optional(2) << QString()
                                                   << QStringLiteral("corvane-one: unknown argument \"--webEngineArgs\" (see corvane-one --help)\n");
        QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << std::optional(2) << QString()
                                                       << QStringLiteral("corvane-one: \"-platform\" needs a value\n");
        // An empty argument is refused, not skipped, and shows up as a pair of quotes.
        QTest::newRow("empty") << QStringList{""} << std::optional(2) << QString()
                               << QStringLiteral("corvane-one: unknown argument \"\" (see corvane-one --help)\n");
    }

    void answersItsOwnOptionsAndLeavesQtItsOwn()
    {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<int>, exitCode);
        QFETCH(QString, standardOutputStart);
        QFETCH(QString, standardError);
        const corvane::CommandLineAnswer answer = read(arguments);
        QCOMPARE(answer.exitCode, exitCode);
        // Only the start is compared, so the help text below its usage line can change without
        // touching the table.
        QVERIFY2(QString::fromStdString(answer.standardOutput).startsWith(standardOutputStart),
                 answer.standardOutput.c_str());
        // Any text starts with an empty one, so the check above would let unexpected output pass
        // in the rows that expect none.
        QVERIFY(standardOutputStart.isEmpty() == answer.standardOutput.empty());
        QCOMPARE(QString::fromStdString(answer.standardError), standardError);
    }

    // The real program, with no display of any kind, no session bus and no runtime folder: it
    // answers and ends without starting Qt's window system.
    void theProgramAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("standardOutputStart");
        QTest::addColumn<QString>("standardError");
        // The messages name the program as it was started: corvane_one is the built file, while
        // the first test passes a path ending in corvane-one.
        QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: corvane_one [--help | --version]\n")
                              << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0 << versionLine << QString();
        QTest::newRow("unknown") << QStringList{"--safe-mode"} << 2 << QString()
                                 << QStringLiteral("corvane_one: unknown argument \"--safe-mode\" (see corvane_one --help)\n");
    }

    void theProgramAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, standardOutputStart);
        QFETCH(QString, standardError);
        QProcess process;
        // Starts empty instead of as a copy of the system's, which is what keeps DISPLAY,
        // WAYLAND_DISPLAY and XDG_RUNTIME_DIR out.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // Also false when the program could not be started at all.
        QVERIFY(process.waitForFinished(30000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(output.startsWith(standardOutputStart), qPrintable(output));
        QVERIFY(standardOutputStart.isEmpty() == output.isEmpty());
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), standardError);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
