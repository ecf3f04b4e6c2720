// The real program's window on an X display as a window manager and a task bar read it: the window
// class that matches the desktop entry's StartupWMClass, and the program's icon (_NET_WM_ICON).
#include "support/wait_until.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using corvane::test::waitUntil;
using namespace std::chrono_literals;

namespace {

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The top-level window of the program with process id `pid`, once it is mapped with its class:
// other tests may show windows of the program on the same display.
QString programWindow(qint64 pid)
{
    const QRegularExpression line(QStringLiteral(R"((0x[0-9a-f]+) "CORVANE ONE": \("[^"]*" "[^"]*"\))"));
    const QString pidLine = QStringLiteral("_NET_WM_PID(CARDINAL) = %1").arg(pid);
    auto windows = line.globalMatch(run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}));
    while (windows.hasNext()) {
        const QString window = windows.next().captured(1);
        if (run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_PID")}).contains(pidLine))
            return window;
    }
    return {};
}

QString desktopEntryValue(const QString& key)
{
    QFile entry(QStringLiteral(CORVANE_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(entry.readAll())).captured(1);
}

} // namespace

class TestX11Window : public QObject {
    Q_OBJECT
private slots:
    void theWindowCarriesTheEntrysClassAndTheProgramsIcon()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs an X display (scripts/test gives one)");
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("https_proxy"), QStringLiteral("http://127.0.0.1:9"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(CORVANE_PROGRAM), {});

        QString window;
        QVERIFY(waitUntil([&] { return !(window = programWindow(program.processId())).isEmpty(); }, 30s));
        // The icon follows the first frame.
        QString properties;
        QVERIFY(waitUntil(
            [&] {
                properties = run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS"),
                                                           QStringLiteral("_NET_WM_ICON")});
                return properties.contains(QStringLiteral("Icon ("));
            },
            30s));
        program.terminate();
        QVERIFY(program.waitForFinished(30000));

        const QString wmClass = desktopEntryValue(QStringLiteral("StartupWMClass"));
        QCOMPARE(wmClass, QStringLiteral(CORVANE_APPLICATION_ID));
        QVERIFY2(properties.contains(QStringLiteral("WM_CLASS(STRING) = \"corvane_one\", \"%1\"").arg(wmClass)),
                 qPrintable(properties.left(200)));
        // Icons of the sizes task bars and title bars draw, each with something drawn in it (xprop
        // draws an icon's rows in shades of grey).
        for (const int size : {16, 32, 48}) {
            const QRegularExpression icon(QStringLiteral(R"(Icon \(%1 x %1\):\n((?:\t.*\n){%1}))").arg(size));
            const auto match = icon.match(properties);
            QVERIFY2(match.hasMatch(), qPrintable(QStringLiteral("no %1 px icon").arg(size)));
            QVERIFY2(!match.captured(1).remove(QRegularExpression(QStringLiteral("[\\s]"))).isEmpty(),
                     qPrintable(QStringLiteral("the %1 px icon is empty").arg(size)));
        }
    }
};

QTEST_GUILESS_MAIN(TestX11Window)
#include "tst_x11_window.moc"
