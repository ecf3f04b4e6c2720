#include "support/test_certificate_authority.h"

#include <QFile>
#include <QSslConfiguration>

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace corvane::test {
namespace {

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertificatePointer = std::unique_ptr<X509, decltype(&X509_free)>;
using BioPointer = std::unique_ptr<BIO, decltype(&BIO_free)>;

void require(bool ok, const char* step)
{
    if (!ok)
        throw std::runtime_error(std::string("OpenSSL failed to ") + step + ": "
                                 + ERR_error_string(ERR_get_error(), nullptr));
}

KeyPointer newKey()
{
    KeyPointer key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    require(key != nullptr, "generate a key");
    return key;
}

struct Issuer {
    X509* certificate; // null for a self-signed certificate
    EVP_PKEY* key;
};

// Seconds from now. The default starts an hour ago, so clocks a little apart still agree.
struct Validity {
    long from = -3600;
    long until = 7L * 24 * 3600;
};

constexpr long day = 24L * 3600;

using Extensions = std::vector<std::pair<int, std::string>>;

CertificatePointer newCertificate(const QString& commonName, EVP_PKEY* subjectKey, Issuer issuer,
                                  const Extensions& extensions, Validity validity = {})
{
    CertificatePointer certificate(X509_new(), X509_free);
    X509* cert = certificate.get();
    require(X509_set_version(cert, X509_VERSION_3) == 1, "set the version");

    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), BN_free);
    require(BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1, "draw a serial number");
    require(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert)) != nullptr, "set the serial number");

    require(X509_gmtime_adj(X509_getm_notBefore(cert), validity.from) != nullptr, "set the start of validity");
    require(X509_gmtime_adj(X509_getm_notAfter(cert), validity.until) != nullptr, "set the end of validity");
    require(X509_set_pubkey(cert, subjectKey) == 1, "set the public key");

    const QByteArray name = commonName.toUtf8();
    X509_NAME* subject = X509_get_subject_name(cert);
    require(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(name.constData()), -1, -1, 0) == 1,
            "set the subject");
    require(X509_set_issuer_name(cert, issuer.certificate ? X509_get_subject_name(issuer.certificate) : subject) == 1,
            "set the issuer");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer.certificate ? issuer.certificate : cert, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] : extensions) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        require(extension != nullptr, "build an extension");
        const bool added = X509_add_ext(cert, extension, -1) == 1;
        X509_EXTENSION_free(extension);
        require(added, "add an extension");
    }
    require(X509_sign(cert, issuer.key, EVP_sha256()) > 0, "sign the certificate");
    return certificate;
}

QByteArray pemOf(const std::function<int(BIO*)>& write)
{
    BioPointer bio(BIO_new(BIO_s_mem()), BIO_free);
    require(bio && write(bio.get()) == 1, "write PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

QSslCertificate toQt(X509* certificate)
{
    return QSslCertificate(pemOf([certificate](BIO* bio) { return PEM_write_bio_X509(bio, certificate); }));
}

QSslKey toQt(EVP_PKEY* key)
{
    return QSslKey(pemOf([key](BIO* bio) {
                       return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
                   }),
                   QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
}

// Qt keeps only the PEM forms; OpenSSL needs its own objects back to sign with them.
CertificatePointer fromQt(const QSslCertificate& certificate)
{
    const QByteArray pem = certificate.toPem();
    BioPointer bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), BIO_free);
    CertificatePointer result(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), X509_free);
    require(result != nullptr, "read a certificate");
    return result;
}

KeyPointer fromQt(const QSslKey& key)
{
    const QByteArray pem = key.toPem();
    BioPointer bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), BIO_free);
    KeyPointer result(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    require(result != nullptr, "read a key");
    return result;
}

// A TLS server's certificate for these DNS names.
Extensions leafExtensions(const QStringList& hostNames, bool selfSigned)
{
    QStringList alternativeNames;
    for (const QString& host : hostNames)
        alternativeNames << QStringLiteral("DNS:") + host;
    Extensions extensions{{NID_basic_constraints, "critical,CA:FALSE"},
                          {NID_key_usage, "critical,digitalSignature"},
                          {NID_ext_key_usage, "serverAuth"},
                          {NID_subject_alt_name, alternativeNames.join(',').toStdString()},
                          {NID_subject_key_identifier, "hash"}};
    if (!selfSigned)
        extensions.push_back({NID_authority_key_identifier, "keyid"});
    return extensions;
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority(const QString& commonName)
{
    require(folder_.isValid(), "create a temporary folder");
    const KeyPointer key = newKey();
    const CertificatePointer certificate = newCertificate(
        commonName, key.get(), Issuer{nullptr, key.get()},
        {{NID_basic_constraints, "critical,CA:TRUE"},
         {NID_key_usage, "critical,keyCertSign,cRLSign"},
         {NID_subject_key_identifier, "hash"}});
    certificate_ = toQt(certificate.get());
    privateKey_ = toQt(key.get());

    pemPath_ = folder_.filePath(QStringLiteral("ca.pem"));
    QFile file(pemPath_);
    require(file.open(QIODevice::WriteOnly) && file.write(certificate_.toPem()) > 0, "save the CA certificate");
}

TlsIdentity TestCertificateAuthority::issue(const QStringList& hostNames) const
{
    const Validity validity;
    return issueValidFor(hostNames, validity.from, validity.until);
}

TlsIdentity TestCertificateAuthority::issueExpired(const QStringList& hostNames) const
{
    return issueValidFor(hostNames, -30 * day, -day);
}

// Validity in seconds from now.
TlsIdentity TestCertificateAuthority::issueValidFor(const QStringList& hostNames, long fromSeconds,
                                                    long untilSeconds) const
{
    const CertificatePointer issuerCertificate = fromQt(certificate_);
    const KeyPointer issuerKey = fromQt(privateKey_);
    const KeyPointer key = newKey();
    const CertificatePointer leaf =
        newCertificate(hostNames.value(0), key.get(), Issuer{issuerCertificate.get(), issuerKey.get()},
                       leafExtensions(hostNames, false), Validity{fromSeconds, untilSeconds});
    return {toQt(leaf.get()), toQt(key.get())};
}

const TestCertificateAuthority& testCertificateAuthority()
{
    static const TestCertificateAuthority authority;
    return authority;
}

void trustTestCertificateAuthority()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QSslCertificate& authority = testCertificateAuthority().certificate();
    if (configuration.caCertificates().contains(authority))
        return;
    configuration.addCaCertificate(authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

TlsIdentity untrustedIdentity(const QString& hostName)
{
    return TestCertificateAuthority().issue({hostName});
}

TlsIdentity selfSignedIdentity(const QString& hostName)
{
    const KeyPointer key = newKey();
    const CertificatePointer leaf =
        newCertificate(hostName, key.get(), Issuer{nullptr, key.get()}, leafExtensions({hostName}, true));
    return {toQt(leaf.get()), toQt(key.get())};
}

} // namespace corvane::test
