#include "features/start/data/remembered_companies.h"

#include "features/start/models/company_form.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

namespace corvane {
namespace {

const QString group = QStringLiteral("companies");
const QString addressKey = QStringLiteral("api_base_url");
const QString idKey = QStringLiteral("company_id");
const QString nameKey = QStringLiteral("company_name");
const QString modeKey = QStringLiteral("launch_mode");

const QString fileName = QStringLiteral("companies.ini");

// Entries that fail the checks of a typed company, name an unknown launch mode or repeat an
// earlier company are skipped.
std::vector<CompanyConnection> readCompanies(const QString& filePath, std::size_t limit)
{
    QSettings settings(filePath, QSettings::IniFormat);
    std::vector<CompanyConnection> companies;
    const int count = settings.beginReadArray(group);
    for (int i = 0; i < count && companies.size() < limit; ++i) {
        settings.setArrayIndex(i);
        const auto mode = companyLaunchModeFromText(settings.value(modeKey).toString().toStdString());
        CompanyConnection connection{
            .apiBaseUrl = settings.value(addressKey).toString().toStdString(),
            .launchMode = mode.value_or(CompanyLaunchMode::webErp),
            .companyId = settings.value(idKey).toString().toStdString(),
            .companyName = settings.value(nameKey).toString().toStdString(),
        };
        const bool duplicate = std::any_of(companies.begin(), companies.end(), [&](const auto& known) {
            return RememberedCompanies::sameCompany(known, connection);
        });
        if (mode && !duplicate && CompanyForm::isUsable(connection))
            companies.push_back(std::move(connection));
    }
    settings.endArray();
    return companies;
}

QString providedFilePath()
{
    // The user's own folder heads the list Qt gives; the system folders follow in XDG order.
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation)) {
        // XDG ignores relative entries; Qt keeps them.
        if (folder == userFolder || QDir::isRelativePath(folder))
            continue;
        const QString filePath = QDir(folder).filePath(fileName);
        if (QFileInfo(filePath).isFile())
            return filePath;
    }
    return {};
}

} // namespace

bool RememberedCompanies::sameCompany(const CompanyConnection& a, const CompanyConnection& b)
{
    return a.apiBaseUrl == b.apiBaseUrl && a.companyId == b.companyId;
}

RememberedCompanies::RememberedCompanies(QString filePath) : filePath_(std::move(filePath)) {}

QString RememberedCompanies::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + fileName;
}

std::vector<CompanyConnection> RememberedCompanies::load() const
{
    return readCompanies(filePath_, capacity);
}

std::vector<CompanyConnection> RememberedCompanies::loadProvided()
{
    const QString filePath = providedFilePath();
    if (filePath.isEmpty())
        return {};
    return readCompanies(filePath, std::numeric_limits<std::size_t>::max());
}

bool RememberedCompanies::remember(const CompanyConnection& connection)
{
    auto companies = load();
    std::erase_if(companies, [&](const auto& known) { return sameCompany(known, connection); });
    companies.insert(companies.begin(), connection);
    if (companies.size() > capacity)
        companies.resize(capacity);
    return store(companies);
}

bool RememberedCompanies::forget(const CompanyConnection& connection)
{
    auto companies = load();
    std::erase_if(companies, [&](const auto& known) { return sameCompany(known, connection); });
    return store(companies);
}

bool RememberedCompanies::store(const std::vector<CompanyConnection>& companies)
{
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath()))
        return false;
    QSettings settings(filePath_, QSettings::IniFormat);
    settings.remove(group);
    settings.beginWriteArray(group, static_cast<int>(companies.size()));
    for (int i = 0; i < static_cast<int>(companies.size()); ++i) {
        const auto& company = companies[static_cast<std::size_t>(i)];
        settings.setArrayIndex(i);
        settings.setValue(addressKey, QString::fromStdString(company.apiBaseUrl));
        settings.setValue(idKey, QString::fromStdString(company.companyId));
        settings.setValue(nameKey, QString::fromStdString(company.companyName));
        settings.setValue(modeKey, QString::fromUtf8(toText(company.launchMode)));
    }
    settings.endArray();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace corvane
