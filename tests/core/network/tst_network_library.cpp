// The network library's registry as a statically linked program sees it: the functions linked in
// are found without any library, and a library that cannot be had is named in the failure, down
// to the request that needed it.
#include "core/network/http_failure.h"
#include "core/network/http_session.h"
#include "core/network/network_library.h"
#include "support/task_outcome.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace NetworkLibrary = corvane::NetworkLibrary;
using corvane::HttpFailure;
using corvane::HttpFailureKind;
using corvane::HttpSession;

namespace {

// The message of the failed lookup, or an empty text if the function was found. The empty text
// fails the startsWith check of the caller, so an unexpected success does not go unnoticed.
QString failureOfFinding(const char* name)
{
    try {
        (void)NetworkLibrary::find(name);
        return {};
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace

// The folder and the offered functions belong to the whole process, not to one slot. Each slot
// that depends on the folder therefore sets it first, and what a slot offers can reach the ones
// after it.
class TestNetworkLibrary : public QObject {
    Q_OBJECT

private slots:
    void aLibraryThatCannotBeLoadedIsNamedInTheFailure_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("failureStart");
        QTest::newRow("no folder") << QString() << "cannot load the network library: no folder is set for it";
        QTest::newRow("missing") << "/nonexistent" << "cannot load the network library: /nonexistent/libAppNetwork.so is missing";
        // Only the start is fixed here, as the reason that follows is not spelled out; the slot
        // checks separately that the file is named.
        QTest::newRow("not a library") << notALibraryFolder_.path() << "cannot load the network library: ";
    }

    void aLibraryThatCannotBeLoadedIsNamedInTheFailure()
    {
        QFETCH(QString, folder);
        QFETCH(QString, failureStart);
        NetworkLibrary::setFolder(folder);
        // No linked-in function has this name, so the lookup has to turn to the library.
        const QString failure = failureOfFinding("a function no one offers");
        QVERIFY2(failure.startsWith(failureStart), qPrintable(failure));
        // With no folder set there is no file to name, so that row is exempt.
        QVERIFY2(failure.contains(QLatin1String(NetworkLibrary::fileName)) || folder.isEmpty(), qPrintable(failure));
    }

    void whatTheProgramLinksInIsFoundWithoutTheLibrary()
    {
        // With a folder that holds no library, a function that is found can only be one linked
        // into the program.
        NetworkLibrary::setFolder(QStringLiteral("/nonexistent"));
        QVERIFY(NetworkLibrary::function(HttpSession::transportEntry) != nullptr);
        // A session without a request never makes its transport.
        HttpSession session;
        session.abortAll();
    }

    // Last: it takes the place of the transport for the rest of this program.
    void aTransportThatCannotBeHadFailsTheRequestSayingWhy()
    {
        // The plus turns the lambda into a plain function pointer. The return type is written out
        // because a body that only throws would be deduced as void.
        const NetworkLibrary::Offer failing(HttpSession::transportEntry, +[]() -> std::unique_ptr<HttpSession::Transport> {
            throw std::runtime_error("cannot load the network library: it is broken");
        });
        HttpSession session;
        const corvane::HttpRequest request{.method = "GET",
                                           .url = "https://erp.acme.test/",
                                           .headers = {},
                                           .body = std::nullopt,
                                           .timeouts = {std::chrono::seconds(5), std::chrono::seconds(5), std::chrono::seconds(5)},
                                           .maxBodyBytes = 1024};
        // The exception thrown while making the transport has to arrive as the outcome of the
        // task, not escape from send().
        const auto outcome = corvane::test::waitForOutcome(session.send(request));
        const auto failure = outcome.errorAs<HttpFailure>();
        QVERIFY(failure.has_value());
        // No more specific kind applies, so the message has to carry the reason, and it is
        // expected word for word as it was thrown.
        QCOMPARE(failure->kind(), HttpFailureKind::other);
        QCOMPARE(failure->message(), std::string("cannot load the network library: it is broken"));
    }

private:
    // A temporary folder with a text file under the library's name: the file is there, so the
    // failure comes from loading it and not from its absence. The base class is constructed first,
    // so the folder exists when the constructor writes into it, and it is removed with the test
    // object.
    struct NotALibrary : QTemporaryDir {
        NotALibrary()
        {
            QFile file(filePath(QLatin1String(NetworkLibrary::fileName)));
            if (file.open(QIODevice::WriteOnly))
                file.write("not a shared library\n");
        }
    } notALibraryFolder_;
};

QTEST_GUILESS_MAIN(TestNetworkLibrary)
#include "tst_network_library.moc"
