#include "features/start/presentation/start_state.h"

namespace corvane {

StartState::StartState(RememberedCompanies store, QObject* parent)
    : QObject(parent), store_(std::move(store)), companies_(store_.load())
{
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
    companies_ = store_.load();
    emit changed();
}

void StartState::rememberFirst(const CompanyConnection& connection)
{
    notice_ = store_.remember(connection) ? QString() : QString::fromUtf8(rememberFailed);
    companies_ = store_.load();
    emit changed();
}

} // namespace corvane
