#include "features/start/presentation/start_state.h"
#include "features/start/presentation/start_texts.h"

#include <algorithm>

namespace corvane {

StartState::StartState(RememberedCompanies store, StartOptions options, QObject* parent)
    : QObject(parent),
      store_(std::move(store)),
      options_(std::move(options)),
      provided_(options_.providedCompanies ? *options_.providedCompanies : RememberedCompanies::loadProvided())
{
    loadRemembered();
}

std::optional<CompanyConnection> StartState::submit(const CompanyFormInput& input)
{
    if (!offersCompanyEntry())
        return std::nullopt;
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
    if (!remembersCompanies())
        return;
    const auto place = std::find_if(companies_.begin(), companies_.end(),
                                    [&](const auto& known) { return RememberedCompanies::sameCompany(known, connection); });
    const bool forgotten = store_.forget(connection);
    notice_ = forgotten ? QString() : QString::fromUtf8(StartTexts::forgetFailed);
    forgotten_ = forgotten ? std::optional(connection) : std::nullopt;
    // Its place among the user's own companies, as the stored list keeps them.
    forgottenPosition_ = static_cast<std::size_t>(place - companies_.begin());
    loadRemembered();
    emit changed();
}

void StartState::undoForget()
{
    if (!forgotten_)
        return;
    notice_ = store_.restore(*forgotten_, forgottenPosition_) ? QString() : QString::fromUtf8(StartTexts::rememberFailed);
    forgotten_.reset();
    loadRemembered();
    emit changed();
}

void StartState::rememberFirst(const CompanyConnection& connection)
{
    forgotten_.reset();
    // The organisation's list offers it at every start; it takes no room in the user's. Nothing is
    // written either when the organisation turned remembering off.
    if (isProvided(connection) || !remembersCompanies()) {
        notice_.clear();
    } else {
        notice_ = store_.remember(connection) ? QString() : QString::fromUtf8(StartTexts::rememberFailed);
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
    if (!remembersCompanies())
        return;
    companies_ = store_.load();
    std::erase_if(companies_, [this](const auto& company) { return isProvided(company); });
}

} // namespace corvane
