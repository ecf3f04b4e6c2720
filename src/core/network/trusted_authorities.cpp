#include "core/network/trusted_authorities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The system's bundle and folder as OpenSSL knows them, symbolic links resolved: curl loads them
// into every connection and Qt's verification reads the folder, so reading them again would only
// repeat most of a second's work.
bool isSystemStore(const QString& path)
{
    static const QStringList system{QFileInfo(QString::fromLocal8Bit(X509_get_default_cert_file())).canonicalFilePath(),
                                    QFileInfo(QString::fromLocal8Bit(X509_get_default_cert_dir())).canonicalFilePath()};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && system.contains(canonical);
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

// Once per process, on first use: the extra authorities join the default configuration's CA list.
// Qt's verification adds the system's authorities to that list by itself.
void applyOnce()
{
    static const bool applied = [] {
        if (const QList<QSslCertificate> extra = fromEnvironment(); !extra.isEmpty()) {
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.addCaCertificates(extra);
            QSslConfiguration::setDefaultConfiguration(configuration);
        }
        return true;
    }();
    (void)applied;
}

} // namespace

QList<QSslCertificate> fromEnvironment()
{
    QList<QSslCertificate> certificates;
    if (const QString file = qEnvironmentVariable("SSL_CERT_FILE"); !file.isEmpty() && !isSystemStore(file))
        certificates += readPemFile(file);
    for (const QString& folder : qEnvironmentVariable("SSL_CERT_DIR").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (!isSystemStore(folder))
            certificates += readPemFolder(folder);
    }
    return certificates;
}

void addTo(X509_STORE* store)
{
    applyOnce();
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
    applyOnce();
    return QSslCertificate::verify(chain, hostName).isEmpty();
}

} // namespace corvane::TrustedAuthorities
