#include "features/start/data/remembered_companies.h"

#include "core/text/trim.h"
#include "features/start/models/company_form.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <variant>

namespace corvane {
namespace {

const QString group = QStringLiteral("companies");
const QString addressKey = QStringLiteral("api_base_url");
const QString idKey = QStringLiteral("company_id");
const QString nameKey = QStringLiteral("company_name");
const QString modeKey = QStringLiteral("launch_mode");

// Inside a configuration folder, whatever the application's name (that is the desktop's id).
const QString fileName = QStringLiteral("corvane/corvane-one/companies.ini");

// Why a stored entry cannot be used as it stands, in the words of the file's keys; empty when
// it can.
std::string entryFault(const CompanyConnection& connection, bool knownMode)
{
    std::vector<std::string> faults;
    if (!knownMode)
        faults.push_back(modeKey.toStdString() + " is not " + std::string(toText(CompanyLaunchMode::webErp)));
    const auto checked = CompanyForm::check({connection.apiBaseUrl, connection.companyId, connection.companyName});
    if (const auto* errors = std::get_if<CompanyFormErrors>(&checked)) {
        const std::pair<const QString&, const std::string&> fields[] = {
            {addressKey, errors->apiBaseUrl}, {idKey, errors->companyId}, {nameKey, errors->companyName}};
        for (const auto& [key, error] : fields) {
            if (!error.empty())
                faults.push_back(key.toStdString() + ": " + error);
        }
    } else if (const auto& normalised = std::get<CompanyConnection>(checked); !(normalised == connection)) {
        // Usable once written the way the program writes it.
        if (normalised.companyId != connection.companyId && trim(connection.companyId) == connection.companyId)
            faults.push_back(idKey.toStdString() + " must be in lower case");
        else
            faults.push_back("a value has white space around it");
    }
    std::string text;
    for (const std::string& fault : faults)
        text += (text.empty() ? "" : "; ") + fault;
    return text;
}

// Entries that fail the checks of a typed company, name an unknown launch mode or repeat an
// earlier company are skipped; `skipped` hears of each, with its number in the file.
std::vector<CompanyConnection> readCompanies(const QString& filePath, std::size_t limit,
                                             const std::function<void(int, const std::string&)>& skipped = {})
{
    QSettings settings(filePath, QSettings::IniFormat);
    std::vector<CompanyConnection> companies;
    std::vector<int> entries;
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
        std::string fault = entryFault(connection, mode.has_value());
        if (fault.empty()) {
            const auto earlier = std::find_if(companies.begin(), companies.end(), [&](const auto& known) {
                return RememberedCompanies::sameCompany(known, connection);
            });
            if (earlier == companies.end()) {
                companies.push_back(std::move(connection));
                entries.push_back(i + 1);
                continue;
            }
            fault = "the same company as entry " + std::to_string(entries[std::size_t(earlier - companies.begin())]);
        }
        if (skipped)
            skipped(i + 1, fault);
    }
    settings.endArray();
    return companies;
}

QString providedFilePath()
{
    // The user's own folder heads the list Qt gives; the system folders follow in XDG order.
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + fileName;
}

std::vector<CompanyConnection> RememberedCompanies::load() const
{
    return readCompanies(filePath_, capacity);
}

RememberedCompanies::Provided RememberedCompanies::readProvided()
{
    return readProvidedFrom(providedFilePath());
}

RememberedCompanies::Provided RememberedCompanies::readProvidedFrom(const QString& filePath)
{
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile())
        return {};
    Provided provided;
    provided.companies = readCompanies(filePath, std::numeric_limits<std::size_t>::max(),
                                       [&](int entry, const std::string& fault) {
                                           provided.skipped.push_back("CORVANE ONE: " + filePath.toStdString()
                                                                      + ": entry " + std::to_string(entry)
                                                                      + " is skipped: " + fault);
                                       });
    return provided;
}

std::vector<CompanyConnection> RememberedCompanies::loadProvided()
{
    return loadProvidedFrom(providedFilePath());
}

std::vector<CompanyConnection> RememberedCompanies::loadProvidedFrom(const QString& filePath)
{
    Provided provided = readProvidedFrom(filePath);
    // The start screen comes back after every sign-out; the journal hears of a fault once.
    static std::set<std::string> told;
    for (const std::string& line : provided.skipped) {
        if (told.insert(line).second)
            std::fprintf(stderr, "%s\n", line.c_str());
    }
    return std::move(provided.companies);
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

bool RememberedCompanies::restore(const CompanyConnection& connection, std::size_t position)
{
    auto companies = load();
    std::erase_if(companies, [&](const auto& known) { return sameCompany(known, connection); });
    companies.insert(companies.begin() + static_cast<std::ptrdiff_t>(std::min(position, companies.size())), connection);
    if (companies.size() > capacity)
        companies.resize(capacity);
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
