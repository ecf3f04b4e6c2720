#include "features/policy/data/organisation.h"

#include "features/start/data/remembered_companies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace corvane {
namespace {

// Far above any real policy file; a larger one is not read.
constexpr qint64 maxPolicyFileSize = 64 * 1024;

OrganisationPolicyReading readPolicyFile(const QString& filePath)
{
    const std::string name = filePath.toStdString();
    QFile file(filePath);
    if (!QFileInfo(filePath).isFile() || !file.open(QIODevice::ReadOnly))
        return unreadableOrganisationPolicy(name);
    const QByteArray text = file.read(maxPolicyFileSize + 1);
    if (text.size() > maxPolicyFileSize || file.error() != QFileDevice::NoError)
        return unreadableOrganisationPolicy(name);
    return readOrganisationPolicy(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), name);
}

} // namespace

Organisation Organisation::read(const QString& folder)
{
    Organisation organisation;
    organisation.folder_ = folder;
    const QString filePath = QDir(folder).filePath(QString::fromUtf8(OrganisationPolicy::fileName));
    if (!QFileInfo::exists(filePath))
        return organisation;
    OrganisationPolicyReading reading = readPolicyFile(filePath);
    for (const std::string& line : reading.problems)
        std::fprintf(stderr, "%s\n", line.c_str());
    organisation.hasPolicyFile_ = true;
    organisation.policy_ = reading.policy;
    organisation.problems_ = std::move(reading.problems);
    return organisation;
}

std::vector<CompanyConnection> Organisation::providedCompanies() const
{
    if (!hasPolicyFile_)
        return RememberedCompanies::loadProvided();
    return RememberedCompanies::loadProvidedFrom(QDir(folder_).filePath(QStringLiteral("companies.ini")));
}

} // namespace corvane
