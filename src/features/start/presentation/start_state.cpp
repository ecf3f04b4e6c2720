#include "features/start/presentation/start_state.h"

#include <algorithm>

namespace corvane {

StartState::StartState(RememberedCompanies store, QObject* parent)
    : QObject(parent), store_(std::move(store)), provided_(RememberedCompanies::loadProvided())
{
    loadRemembered();
}

std::optional<CompanyConnection> StartState::submit(const CompanyFormInput& input)
{
    auto checked = CompanyForm::check(input);
    if (auto* errors = std::get_if<CompanyFormErrors>(&checked)) {
        errors_ = *errors;
        emit changed();
        return std::nullopt;
    }
    errors_ = {};
    auto connection = std::get<CompanyConnection>(std::move(checked));
    rememberFirst(connection);
    return connection;
}

CompanyConnection StartState::choose(const CompanyConnection& connection)
{
    rememberFirst(connection);
    return connection;
}

void StartState::forget(const CompanyConnection& connection)
{
    notice_ = store_.forget(connection) ? QString() : QString::fromUtf8(forgetFailed);
    loadRemembered();
    emit changed();
}

void StartState::rememberFirst(const CompanyConnection& connection)
{
    // The organisation's list offers it at every start; it takes no room in the user's.
    if (isProvided(connection)) {
        notice_.clear();
    } else {
        notice_ = store_.remember(connection) ? QString() : QString::fromUtf8(rememberFailed);
        loadRemembered();
    }
    emit changed();
}

bool StartState::isProvided(const CompanyConnection& connection) const
{
    return std::any_of(provided_.begin(), provided_.end(),
                       [&](const auto& known) { return RememberedCompanies::sameCompany(known, connection); });
}

void StartState::loadRemembered()
{
    companies_ = store_.load();
    std::erase_if(companies_, [this](const auto& company) { return isProvided(company); });
}

} // namespace corvane
