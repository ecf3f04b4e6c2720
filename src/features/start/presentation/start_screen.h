#pragma once

#include "core/ui/navigation/screen.h"
#include "features/start/data/remembered_companies.h"
#include "features/start/presentation/start_state.h"

class QLabel;
class QTimer;
class QVBoxLayout;

namespace corvane {

class ActionButton;
class TextField;

// The first screen: the user picks a remembered company or describes a new one, or goes on
// without a company connection. It opens the sign-in for the chosen connection.
class StartScreen : public Screen {
    Q_OBJECT
public:
    explicit StartScreen(RememberedCompanies store, StartOptions options = {}, QWidget* parent = nullptr);

    [[nodiscard]] StartState* state() const { return state_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void continueWithTypedCompany();
    void open(const std::optional<CompanyConnection>& connection);
    void rebuild();
    void rebuildCompanies();
    // Leaves out what the organisation does not offer; once, the options do not change.
    void applyOptions(QWidget* recentPanel, QWidget* connectPanel, const std::vector<QWidget*>& entryWidgets);
    void announceSignedOutNotice();
    // "<company> forgotten" with its "Undo", for a few seconds after a company is forgotten.
    void showForgotten();
    void hideForgotten();

    StartState* state_;
    QVBoxLayout* companiesList_;
    QLabel* companiesEmpty_;
    QLabel* recentTitle_ = nullptr;
    QLabel* rememberedCaption_ = nullptr;
    QLabel* signedOutNotice_ = nullptr;
    QWidget* withoutCompany_ = nullptr;
    QLabel* notice_;
    TextField* address_;
    TextField* companyId_;
    TextField* companyName_;
    QWidget* forgottenBar_;
    QLabel* forgottenText_;
    ActionButton* undo_;
    QTimer* forgottenTimer_;
};

} // namespace corvane
