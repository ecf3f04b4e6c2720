#pragma once

#include "core/ui/screen.h"
#include "features/start/data/remembered_companies.h"

class QLabel;
class QVBoxLayout;

namespace corvane {

class ActionButton;
class StartState;
class TextField;

// The first screen: the user picks a remembered company or describes a new one, or goes on
// without a company connection. It opens the sign-in for the chosen connection.
class StartScreen : public Screen {
    Q_OBJECT
public:
    explicit StartScreen(RememberedCompanies store, QWidget* parent = nullptr);

    [[nodiscard]] StartState* state() const { return state_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void continueWithTypedCompany();
    void open(const std::optional<CompanyConnection>& connection);
    void rebuild();
    void rebuildCompanies();

    StartState* state_;
    QVBoxLayout* companiesList_;
    QLabel* companiesEmpty_;
    QLabel* notice_;
    TextField* address_;
    TextField* companyId_;
    TextField* companyName_;
};

} // namespace corvane
