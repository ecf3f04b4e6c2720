#pragma once

#include "features/start/data/remembered_companies.h"
#include "features/start/models/company_form.h"

#include <QObject>

#include <optional>
#include <vector>

namespace corvane {

// What the start screen shows: the companies the organisation provides, the remembered ones, the
// messages of the form's fields and a notice about the list itself. Changes only through its
// operations, each announced once.
class StartState : public QObject {
    Q_OBJECT
public:
    explicit StartState(RememberedCompanies store, QObject* parent = nullptr);

    // Read once, when the screen opens; the user cannot forget them.
    [[nodiscard]] const std::vector<CompanyConnection>& providedCompanies() const { return provided_; }
    // The user's own, without those the organisation provides.
    [[nodiscard]] const std::vector<CompanyConnection>& companies() const { return companies_; }
    [[nodiscard]] const CompanyFormErrors& errors() const { return errors_; }
    [[nodiscard]] const QString& notice() const { return notice_; }

    // The connection to open when the input passes every check; else records the messages.
    [[nodiscard]] std::optional<CompanyConnection> submit(const CompanyFormInput& input);
    // Puts a chosen company first in the user's list (unless the organisation provides it) and returns it.
    CompanyConnection choose(const CompanyConnection& connection);
    void forget(const CompanyConnection& connection);

    static constexpr auto rememberFailed = "This company could not be remembered for the next start.";
    static constexpr auto forgetFailed = "The list of companies could not be saved.";

signals:
    void changed();

private:
    void rememberFirst(const CompanyConnection& connection);
    [[nodiscard]] bool isProvided(const CompanyConnection& connection) const;
    void loadRemembered();

    RememberedCompanies store_;
    std::vector<CompanyConnection> provided_;
    std::vector<CompanyConnection> companies_;
    CompanyFormErrors errors_;
    QString notice_;
};

} // namespace corvane
