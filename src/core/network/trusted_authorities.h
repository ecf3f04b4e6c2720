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
//
// Nothing is read at start-up: the extra authorities are read once, when the first connection
// or certificate check asks for them (addTo, verifies), and added to the CA list of the
// process's default TLS configuration then.
namespace TrustedAuthorities {

// The authorities of SSL_CERT_FILE and SSL_CERT_DIR as the environment names them now, without
// the system's own bundle and folder (many machines name those), which every check consults
// anyway. A file or folder that cannot be read, or holds no certificate, is skipped with a
// warning on stderr.
[[nodiscard]] QList<QSslCertificate> fromEnvironment();

// Adds the default configuration's authorities, the extra ones among them, to an OpenSSL store
// that holds the system's already, so that connections made outside Qt trust what the web view
// does.
void addTo(X509_STORE* store);

// Whether `chain` (the server's certificate first) leads to one of the system's or the extra
// authorities, is within its validity period and names `hostName`.
[[nodiscard]] bool verifies(const QList<QSslCertificate>& chain, const QString& hostName);

} // namespace TrustedAuthorities
} // namespace corvane
