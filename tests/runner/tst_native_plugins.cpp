// How the program prepares the web engine before start-up. The engine itself is started in child
// processes of this test, because it reads its settings once per process.
#include "runner/native_plugins.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEnginePage>

namespace {

constexpr char probeArgument[] = "--probe-engine";

enum ProbeResult { debuggerShutOut = 0, debuggerConnected = 1, engineDidNotStart = 2 };

// In the child: starts the engine, prepared as the program does or left as it comes, shows a
// page, then tries the port a debugger would use.
int probeEngine(int argc, char* argv[])
{
    const bool prepared = QByteArray(argv[2]) == "prepared";
    const quint16 port = QByteArray(argv[3]).toUShort();
    if (prepared)
        corvane::prepareWebViewBeforeStartUp();
    else
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QWebEnginePage page;
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.setHtml(QStringLiteral("<p>probe</p>"));
    if (!loaded.wait(30000))
        return engineDidNotStart;
    QTcpSocket debugger;
    debugger.connectToHost(QHostAddress::LocalHost, port);
    return debugger.waitForConnected(5000) ? debuggerConnected : debuggerShutOut;
}

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class TestNativePlugins : public QObject {
    Q_OBJECT
private slots:
    void debuggingSwitchesAreRemoved_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("nothing") << QByteArray() << QByteArray();
        QTest::newRow("remote debugging port among others")
            << QByteArray("--proxy-server=http://127.0.0.1:3128 --remote-debugging-port=9222 --lang=de")
            << QByteArray("\"--proxy-server=http://127.0.0.1:3128\" \"--lang=de\"");
        QTest::newRow("single dash") << QByteArray("-remote-debugging-port=9222 --no-sandbox")
                                     << QByteArray("\"--no-sandbox\"");
        QTest::newRow("quoted") << QByteArray("\"--remote-debugging-port=9222\"") << QByteArray();
        QTest::newRow("quotes inside the name") << QByteArray("--remote-\"debugging\"-port=9222") << QByteArray();
        QTest::newRow("pipe, address and devtools")
            << QByteArray("--remote-debugging-pipe --remote-debugging-address=0.0.0.0 --auto-open-devtools-for-tabs")
            << QByteArray();
        QTest::newRow("logging, tab separated") << QByteArray("--enable-logging=stderr\t--v=1\t--vmodule=*=3 --lang=de")
                                                << QByteArray("\"--lang=de\"");
        QTest::newRow("quoted value with a space kept whole")
            << QByteArray("--user-agent=\"Corvane Test\"") << QByteArray("\"--user-agent=Corvane Test\"");
        QTest::newRow("a WebRTC address policy of its own")
            << QByteArray("--force-webrtc-ip-handling-policy=default --lang=de") << QByteArray("\"--lang=de\"");
        QTest::newRow("similar names stay") << QByteArray("--vivid --enable-logging-extra")
                                            << QByteArray("\"--vivid\" \"--enable-logging-extra\"");
    }

    void debuggingSwitchesAreRemoved()
    {
        QFETCH(QByteArray, flags);
        QFETCH(QByteArray, kept);
        QCOMPARE(corvane::withoutDebuggingSwitches(flags), kept);
    }

    // The switches the environment gives are kept, and WebRTC may use UDP only through a proxy.
    void webRtcUsesNoUdpOfItsOwn()
    {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--lang=de --force-webrtc-ip-handling-policy=default");
        corvane::prepareWebViewBeforeStartUp();
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                 QByteArray("\"--lang=de\" \"--force-webrtc-ip-handling-policy=disable_non_proxied_udp\""));
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    }

    void remoteDebuggingStaysOffWhateverTheEnvironmentSays_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("QTWEBENGINE_REMOTE_DEBUGGING") << QStringLiteral("variable");
        QTest::newRow("QTWEBENGINE_CHROMIUM_FLAGS") << QStringLiteral("flags");
        QTest::newRow("program arguments") << QStringLiteral("arguments");
    }

    void remoteDebuggingStaysOffWhateverTheEnvironmentSays()
    {
        QFETCH(QString, source);
        // Left as it comes, the engine opens the port: the probe can see a debugger's way in.
        for (const bool prepared : {false, true}) {
            const QString port = QString::number(freePort());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"));
            environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
            QStringList arguments{QString::fromLatin1(probeArgument), prepared ? "prepared" : "bare", port};
            if (source == QLatin1String("variable"))
                environment.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), port);
            else if (source == QLatin1String("flags"))
                environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), "--remote-debugging-port=" + port);
            else
                arguments << QStringLiteral("--webEngineArgs") << "--remote-debugging-port=" + port;

            QProcess child;
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), arguments);
            QVERIFY(child.waitForFinished(90000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY2(child.exitCode() != engineDidNotStart, child.readAllStandardError().constData());
            QCOMPARE(child.exitCode(), prepared ? debuggerShutOut : debuggerConnected);
        }
    }
};

int main(int argc, char* argv[])
{
    if (argc >= 4 && QByteArray(argv[1]) == probeArgument)
        return probeEngine(argc, argv);
    QCoreApplication application(argc, argv);
    TestNativePlugins test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_native_plugins.moc"
