#include "core/network/trusted_authorities.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSslConfiguration>

#include <openssl/x509.h>

#include <cstdio>

namespace corvane::TrustedAuthorities {
namespace {

// Only the path is named: what a file holds stays out of the output.
void warnSkipped(const QString& path)
{
    std::fprintf(stderr, "CORVANE ONE: no certificate authority could be read from %s; it is skipped.\n",
                 qPrintable(QDir::toNativeSeparators(path)));
}

QList<QSslCertificate> readPemFile(const QString& path)
{
    QFile file(path);
    QList<QSslCertificate> certificates;
    if (file.open(QIODevice::ReadOnly))
        certificates = QSslCertificate::fromDevice(&file, QSsl::Pem);
    if (certificates.isEmpty())
        warnSkipped(path);
    return certificates;
}

QList<QSslCertificate> readPemFolder(const QString& path)
{
    const QDir folder(path);
    if (!folder.exists() || !folder.isReadable()) {
        warnSkipped(path);
        return {};
    }
    QList<QSslCertificate> certificates;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        certificates += readPemFile(folder.filePath(name));
    return certificates;
}

} // namespace

QList<QSslCertificate> fromEnvironment()
{
    QList<QSslCertificate> certificates;
    if (const QString file = qEnvironmentVariable("SSL_CERT_FILE"); !file.isEmpty())
        certificates += readPemFile(file);
    for (const QString& folder : qEnvironmentVariable("SSL_CERT_DIR").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        certificates += readPemFolder(folder);
    return certificates;
}

void applyToDefaultConfiguration()
{
    const QList<QSslCertificate> extra = fromEnvironment();
    // Without extra authorities Qt goes on loading the system's on demand; reading the whole store
    // takes most of a second, so it is not done at start-up unless it must be.
    if (extra.isEmpty())
        return;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // A CA list of its own stops Qt from loading the system's on demand, so the list holds them too.
    QList<QSslCertificate> authorities;
    QSet<QSslCertificate> seen;
    for (const QSslCertificate& certificate :
         configuration.caCertificates() + QSslConfiguration::systemCaCertificates() + extra) {
        if (!seen.contains(certificate)) {
            seen.insert(certificate);
            authorities << certificate;
        }
    }
    configuration.setCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void addTo(X509_STORE* store)
{
    for (const QSslCertificate& certificate : QSslConfiguration::defaultConfiguration().caCertificates()) {
        const QByteArray der = certificate.toDer();
        const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
        if (X509* authority = d2i_X509(nullptr, &bytes, der.size())) {
            X509_STORE_add_cert(store, authority); // one already there is kept once
            X509_free(authority);
        }
    }
}

bool verifies(const QList<QSslCertificate>& chain, const QString& hostName)
{
    // Without a host name Qt would not check the name at all.
    if (chain.isEmpty() || hostName.isEmpty())
        return false;
    return QSslCertificate::verify(chain, hostName).isEmpty();
}

} // namespace corvane::TrustedAuthorities
