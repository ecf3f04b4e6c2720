#include "support/throwaway_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <stdexcept>

namespace corvane::test {

ThrowawayHome::ThrowawayHome()
{
    if (!folder_.isValid())
        return;
    const QString home = folder_.path();
    qputenv("HOME", home.toUtf8());
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(variable);
    const QString runtime = QDir(home).filePath(QStringLiteral("runtime"));
    QDir(home).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
}

void ThrowawayHome::trustInWebEngine(const QString& pemPath) const
{
    const QString nssdb = QDir(folder_.path()).filePath(QStringLiteral(".pki/nssdb"));
    QDir().mkpath(nssdb);
    const QString database = QStringLiteral("sql:") + nssdb;
    if (QProcess::execute(QStringLiteral("certutil"), {"-d", database, "-N", "--empty-password"}) != 0
        || QProcess::execute(QStringLiteral("certutil"),
                             {"-d", database, "-A", "-t", "C,,", "-n", "corvane-test-ca", "-i", pemPath})
            != 0)
        throw std::runtime_error("certutil (libnss3-tools) could not make the NSS database the web engine trusts");
}

} // namespace corvane::test
