// The authorities the program trusts: those the environment names, read from real files on first
// use, and the check of a server's chain against them with Qt's TLS stack.
#include "core/network/trusted_authorities.h"
#include "support/test_certificate_authority.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/x509.h>

#include <memory>

using namespace corvane;
using corvane::test::TestCertificateAuthority;
using corvane::test::TlsIdentity;

namespace {

QStringList commonNames(const QList<QSslCertificate>& certificates)
{
    QStringList names;
    for (const QSslCertificate& certificate : certificates)
        names << certificate.subjectInfo(QSslCertificate::CommonName).value(0);
    return names;
}

// Debian's system store, where OpenSSL's default bundle and folder lead.
const QString systemBundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
const QString systemFolder = QStringLiteral("/etc/ssl/certs");

void setVariable(const char* name, const QString& value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value.toUtf8());
}

} // namespace

class TestTrustedAuthorities : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    std::unique_ptr<TestCertificateAuthority> bundleFirst_, bundleSecond_, inFolderA_, inFolderB_;

    [[nodiscard]] QString path(const QString& relative) const { return folder_.filePath(relative); }

    void write(const QString& relative, const QByteArray& content) const
    {
        QVERIFY(QDir(folder_.path()).mkpath(QFileInfo(relative).path()));
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(content) == content.size());
    }

    // SSL_CERT_FILE names the bundle; SSL_CERT_DIR is unset.
    void useBundle() const
    {
        setVariable("SSL_CERT_FILE", path(QStringLiteral("bundle.pem")));
        setVariable("SSL_CERT_DIR", {});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        bundleFirst_ = std::make_unique<TestCertificateAuthority>(QStringLiteral("Bundle CA 1"));
        bundleSecond_ = std::make_unique<TestCertificateAuthority>(QStringLiteral("Bundle CA 2"));
        inFolderA_ = std::make_unique<TestCertificateAuthority>(QStringLiteral("Folder A CA"));
        inFolderB_ = std::make_unique<TestCertificateAuthority>(QStringLiteral("Folder B CA"));
        write(QStringLiteral("bundle.pem"), bundleFirst_->certificate().toPem() + bundleSecond_->certificate().toPem());
        write(QStringLiteral("a/ca.pem"), inFolderA_->certificate().toPem());
        write(QStringLiteral("a/README"), "not a certificate\n");
        write(QStringLiteral("b/ca.pem"), inFolderB_->certificate().toPem());
        write(QStringLiteral("broken.pem"), "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
        QVERIFY(QFile::link(systemBundle, path(QStringLiteral("system-bundle.pem"))));
        QVERIFY(QFile::link(systemFolder, path(QStringLiteral("system-folder"))));
    }

    void readsTheEnvironmentsAuthorities_data()
    {
        QTest::addColumn<QString>("certFile");
        QTest::addColumn<QString>("certDir"); // relative folders, ':' between them as in the variable
        QTest::addColumn<QStringList>("expected");
        const QString bundle = QStringLiteral("bundle.pem");
        const QStringList fromBundle{QStringLiteral("Bundle CA 1"), QStringLiteral("Bundle CA 2")};
        const QString a = QStringLiteral("Folder A CA");
        const QString b = QStringLiteral("Folder B CA");

        QTest::newRow("neither set") << QString() << QString() << QStringList();
        QTest::newRow("a bundle, every certificate in it") << bundle << QString() << fromBundle;
        QTest::newRow("a folder, other files in it skipped") << QString() << "a" << QStringList{a};
        QTest::newRow("two folders") << QString() << "a:b" << QStringList{a, b};
        QTest::newRow("a bundle and a folder") << bundle << "b" << fromBundle + QStringList{b};
        QTest::newRow("empty entries in the folder list") << QString() << ":b:" << QStringList{b};
        QTest::newRow("missing file skipped") << "missing.pem" << "b" << QStringList{b};
        QTest::newRow("file without a certificate skipped") << "a/README" << "b" << QStringList{b};
        QTest::newRow("broken certificate skipped") << "broken.pem" << QString() << QStringList();
        QTest::newRow("folder named as the file skipped") << "a" << QString() << QStringList();
        QTest::newRow("missing folder skipped, the next one read") << QString() << "missing:b" << QStringList{b};
        QTest::newRow("file named as a folder skipped") << QString() << "bundle.pem:a" << QStringList{a};
        // The system's own bundle and folder, as many machines name them: consulted anyway, so
        // not read again, by whatever name they are given.
        QTest::newRow("the system's bundle and folder") << systemBundle << systemFolder << QStringList();
        QTest::newRow("links to the system's bundle and folder") << "system-bundle.pem" << "system-folder"
                                                                 << QStringList();
        QTest::newRow("the system's folder beside another") << bundle << systemFolder + ":b"
                                                            << fromBundle + QStringList{b};
    }

    void readsTheEnvironmentsAuthorities()
    {
        QFETCH(QString, certFile);
        QFETCH(QString, certDir);
        QFETCH(QStringList, expected);
        if ((certFile + certDir).contains(QLatin1String("system")) && !QFileInfo::exists(systemBundle))
            QSKIP("This machine has no system bundle at /etc/ssl/certs.");
        const auto located = [this](const QString& name) {
            return name.isEmpty() || QDir::isAbsolutePath(name) ? name : path(name);
        };
        setVariable("SSL_CERT_FILE", located(certFile));
        QStringList folders;
        for (const QString& folder : certDir.split(QLatin1Char(':')))
            folders << located(folder);
        setVariable("SSL_CERT_DIR", certDir.isEmpty() ? QString() : folders.join(QLatin1Char(':')));

        QCOMPARE(commonNames(TrustedAuthorities::fromEnvironment()), expected);
    }

    // Nothing is read until the first check asks, and the check finds the bundle's authorities
    // then; the system's store is not copied into the list (the check consults it by itself), and
    // the environment is read once.
    void extraAuthoritiesAreReadOnFirstUse()
    {
        useBundle();
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), QList<QSslCertificate>());
        const QStringList host{QStringLiteral("erp.acme.test")};
        QVERIFY(TrustedAuthorities::verifies({bundleSecond_->issue(host).certificate}, host.first()));
        QCOMPARE(commonNames(QSslConfiguration::defaultConfiguration().caCertificates()),
                 (QStringList{QStringLiteral("Bundle CA 1"), QStringLiteral("Bundle CA 2")}));

        std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), &X509_STORE_free);
        TrustedAuthorities::addTo(store.get());
        QCOMPARE(sk_X509_OBJECT_num(X509_STORE_get0_objects(store.get())), 2);

        setVariable("SSL_CERT_FILE", path(QStringLiteral("a/ca.pem")));
        QVERIFY(!TrustedAuthorities::verifies({inFolderA_->issue(host).certificate}, host.first()));
        useBundle();
    }

    void verifiesChainsForTheirHost_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<bool>("verifies");
        QTest::newRow("from a trusted authority") << "trusted" << "erp.acme.test" << true;
        QTest::newRow("from a trusted authority, upper-case host") << "trusted" << "ERP.Acme.Test" << true;
        QTest::newRow("for another host") << "trusted" << "evil.test" << false;
        QTest::newRow("without a host name") << "trusted" << "" << false;
        QTest::newRow("expired") << "expired" << "erp.acme.test" << false;
        QTest::newRow("from an unknown authority") << "unknown" << "erp.acme.test" << false;
        QTest::newRow("self-signed") << "self-signed" << "erp.acme.test" << false;
        QTest::newRow("no certificate at all") << "none" << "erp.acme.test" << false;
    }

    void verifiesChainsForTheirHost()
    {
        QFETCH(QString, kind);
        QFETCH(QString, hostName);
        QFETCH(bool, verifies);
        useBundle();
        const QStringList host{QStringLiteral("erp.acme.test")};
        QList<QSslCertificate> chain;
        if (kind == QLatin1String("trusted"))
            chain << bundleSecond_->issue(host).certificate;
        else if (kind == QLatin1String("expired"))
            chain << bundleSecond_->issueExpired(host).certificate;
        else if (kind == QLatin1String("unknown"))
            chain << inFolderA_->issue(host).certificate; // its folder is not in the environment here
        else if (kind == QLatin1String("self-signed"))
            chain << corvane::test::selfSignedIdentity(host.first()).certificate;

        QCOMPARE(TrustedAuthorities::verifies(chain, hostName), verifies);
    }
};

QTEST_GUILESS_MAIN(TestTrustedAuthorities)
#include "tst_trusted_authorities.moc"
