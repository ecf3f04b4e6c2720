#pragma once

#include "features/start/data/remembered_companies.h"
#include "features/start/models/company_form.h"

#include <QObject>

#include <optional>
#include <vector>

namespace corvane {

// What the organisation allows on the start screen, and why the last session ended, if it was
// ended for the user. The defaults are the screen without an organisation's policy.
struct StartOptions {
    // None: the companies file of the first system configuration folder that holds one.
    std::optional<std::vector<CompanyConnection>> providedCompanies{};
    // False: only the organisation's companies are offered, neither typed nor remembered ones.
    bool companyEntry = true;
    // False: typed companies are not remembered and the remembered ones are neither shown nor touched.
    bool rememberCompanies = true;
    bool signInWithoutCompany = true;
    QString signedOutNotice;
};

// What the start screen shows: the companies the organisation provides, the remembered ones, the
// messages of the form's fields and a notice about the list itself. Changes only through its
// operations, each announced once.
class StartState : public QObject {
    Q_OBJECT
public:
    explicit StartState(RememberedCompanies store, StartOptions options = {}, QObject* parent = nullptr);

    // Read once, when the screen opens; the user cannot forget them.
    [[nodiscard]] const std::vector<CompanyConnection>& providedCompanies() const { return provided_; }
    // The user's own, without those the organisation provides.
    [[nodiscard]] const std::vector<CompanyConnection>& companies() const { return companies_; }
    [[nodiscard]] const CompanyFormErrors& errors() const { return errors_; }
    [[nodiscard]] const QString& notice() const { return notice_; }
    [[nodiscard]] bool offersCompanyEntry() const { return options_.companyEntry; }
    [[nodiscard]] bool remembersCompanies() const { return options_.companyEntry && options_.rememberCompanies; }
    [[nodiscard]] bool offersSignInWithoutCompany() const { return options_.signInWithoutCompany; }
    [[nodiscard]] const QString& signedOutNotice() const { return options_.signedOutNotice; }

    // The connection to open when the input passes every check; else records the messages.
    [[nodiscard]] std::optional<CompanyConnection> submit(const CompanyFormInput& input);
    // Puts a chosen company first in the user's list (unless the organisation provides it) and returns it.
    CompanyConnection choose(const CompanyConnection& connection);
    // Forgets a company of the user's list, which undoForget() puts back in its place.
    void forget(const CompanyConnection& connection);
    // The company forgotten last, until it is put back or the list changes otherwise.
    [[nodiscard]] const std::optional<CompanyConnection>& forgotten() const { return forgotten_; }
    void undoForget();

signals:
    void changed();

private:
    void rememberFirst(const CompanyConnection& connection);
    [[nodiscard]] bool isProvided(const CompanyConnection& connection) const;
    void loadRemembered();

    RememberedCompanies store_;
    StartOptions options_;
    std::vector<CompanyConnection> provided_;
    std::vector<CompanyConnection> companies_;
    CompanyFormErrors errors_;
    QString notice_;
    std::optional<CompanyConnection> forgotten_;
    std::size_t forgottenPosition_ = 0;
};

} // namespace corvane
