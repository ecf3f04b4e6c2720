#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

#include <openssl/types.h>

namespace corvane {

// The certificate authorities every TLS connection of this program trusts, the API clients' and
// the web view's alike: the system's trust store plus the platform's extra ones, a PEM bundle
// named by SSL_CERT_FILE and the PEM files in the folders of SSL_CERT_DIR (separated by colons).
// Company networks install their own authority in one of these places.
namespace TrustedAuthorities {

// The authorities of SSL_CERT_FILE and SSL_CERT_DIR as the environment names them now. A file or
// folder that cannot be read, or holds no certificate, is skipped with a warning on stderr.
[[nodiscard]] QList<QSslCertificate> fromEnvironment();

// Adds the system's authorities and those of the environment to the CA list of the process's
// default TLS configuration, which the web view's certificate checks start from and addTo copies
// into the HTTP clients' connections. Without extra authorities in the environment the list is left alone: Qt then consults the
// system's store by itself. Run once at start-up, before the first connection.
void applyToDefaultConfiguration();

// Adds the default configuration's authorities to an OpenSSL store, so that connections made
// outside Qt trust what Qt's own do.
void addTo(X509_STORE* store);

// Whether `chain` (the server's certificate first) leads to one of the default configuration's
// authorities, is within its validity period and names `hostName`.
[[nodiscard]] bool verifies(const QList<QSslCertificate>& chain, const QString& hostName);

} // namespace TrustedAuthorities
} // namespace corvane
