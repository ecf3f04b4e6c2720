// The demo company's servers for trying the program out:  demo_company_server <folder>
// Writes the run's certificate authority to <folder>/demo-ca.pem, prints what a client needs
// as name=value lines ending with "ready", and answers until it is stopped.
#include "demo_company.h"

#include "support/test_certificate_authority.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_company_server <folder for the certificate authority>\n");
        return 2;
    }
    try {
        const corvane::demo::DemoCompany company;
        const QString caFile = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("demo-ca.pem"));
        QFile::remove(caFile);
        if (!QFile::copy(corvane::test::testCertificateAuthority().pemPath(), caFile)) {
            std::fprintf(stderr, "demo_company_server: cannot write %s\n", qPrintable(caFile));
            return 1;
        }
        std::printf("proxy=%s\nca_file=%s\napi_base_url=%s\ncompany_id=%s\ncompany_name=%s\n"
                    "default_api_host=%s\nuser=%s\npassword=%s\nready\n",
                    company.proxyUrl().constData(), qPrintable(caFile), corvane::demo::companyApiBaseUrl,
                    corvane::demo::companyId.constData(), corvane::demo::companyName,
                    qPrintable(corvane::demo::DemoCompany::defaultApiHost()), corvane::demo::userName,
                    corvane::demo::userPassword);
        std::fflush(stdout);
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo_company_server: %s\n", error.what());
        return 1;
    }
}
