#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace corvane::test {

// A server certificate with its private key.
struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey privateKey;
};

// A certificate authority made for one test run: a fresh key and self-signed CA certificate,
// written as PEM to a temporary folder that lives as long as the authority.
class TestCertificateAuthority {
public:
    // `commonName` tells two authorities of one run apart.
    explicit TestCertificateAuthority(const QString& commonName = QStringLiteral("CORVANE Test CA"));

    [[nodiscard]] const QSslCertificate& certificate() const { return certificate_; }
    // The CA certificate as a PEM file, for tools outside Qt (an NSS database for the web view).
    [[nodiscard]] QString pemPath() const { return pemPath_; }

    // A leaf certificate for these DNS names, valid for TLS servers.
    [[nodiscard]] TlsIdentity issue(const QStringList& hostNames) const;
    // The same, but its validity ended yesterday.
    [[nodiscard]] TlsIdentity issueExpired(const QStringList& hostNames) const;

private:
    [[nodiscard]] TlsIdentity issueValidFor(const QStringList& hostNames, long fromSeconds, long untilSeconds) const;

    QTemporaryDir folder_;
    QSslCertificate certificate_;
    QSslKey privateKey_;
    QString pemPath_;
};

// The authority of this test run, made on first use.
[[nodiscard]] const TestCertificateAuthority& testCertificateAuthority();

// Makes Qt trust the run's authority in this process (the default TLS configuration's CA list).
void trustTestCertificateAuthority();

// A leaf for `hostName` from an authority nobody trusts: a server presenting it fails verification.
[[nodiscard]] TlsIdentity untrustedIdentity(const QString& hostName);

// A leaf for `hostName` that signs itself, as a server set up without any authority presents.
[[nodiscard]] TlsIdentity selfSignedIdentity(const QString& hostName);

} // namespace corvane::test
