#pragma once

#include "features/company/models/company_connection.h"

#include <QString>

#include <string>
#include <vector>

namespace corvane {

// The companies this user connected to before, most recent first: address, ID and name only.
// Nothing else about a sign-in is ever written here.
class RememberedCompanies {
public:
    explicit RememberedCompanies(QString filePath);

    // The list as stored; entries that no longer pass the checks of a typed company are skipped.
    [[nodiscard]] std::vector<CompanyConnection> load() const;
    // Puts `connection` first. Returns false when the list could not be written.
    [[nodiscard]] bool remember(const CompanyConnection& connection);
    // Returns false when the list could not be written.
    [[nodiscard]] bool forget(const CompanyConnection& connection);
    // Puts a forgotten company back at `position` of the list (at its end when shorter). Returns
    // false when the list could not be written.
    [[nodiscard]] bool restore(const CompanyConnection& connection, std::size_t position);

    // Where the list lives by default: corvane/corvane-one in the user's configuration folder.
    [[nodiscard]] static QString defaultFilePath();

    // The list an administrator provides for every user of this computer, in the same format and
    // checked entry by entry as load() does: the file in the first system configuration folder
    // (XDG_CONFIG_DIRS) that holds one; empty when none does. The program only reads it.
    struct Provided {
        std::vector<CompanyConnection> companies;
        // One line for each entry skipped, naming the file, the entry and the reason.
        std::vector<std::string> skipped;
    };
    [[nodiscard]] static Provided readProvided();
    // The same from the file at `filePath` alone; empty when there is none.
    [[nodiscard]] static Provided readProvidedFrom(const QString& filePath);
    // readProvided()'s companies; its lines go to standard error, each once in the life of the
    // process, so that an administrator finds them in the session's journal.
    [[nodiscard]] static std::vector<CompanyConnection> loadProvided();
    // The same from the file at `filePath` alone.
    [[nodiscard]] static std::vector<CompanyConnection> loadProvidedFrom(const QString& filePath);

    // The same address and ID, whatever the name: the lists hold such a company once.
    [[nodiscard]] static bool sameCompany(const CompanyConnection& a, const CompanyConnection& b);

    static constexpr std::size_t capacity = 8;

private:
    [[nodiscard]] bool store(const std::vector<CompanyConnection>& companies);

    QString filePath_;
};

} // namespace corvane
