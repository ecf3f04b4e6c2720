#pragma once

#include "core/ui/screen.h"
#include "features/company/models/company_connection.h"

#include <optional>

namespace corvane {

class IconButton;
class TitleBar;

// Sign-in for one company, or for the default company API without a connection.
class LoginScreen : public Screen {
    Q_OBJECT
public:
    explicit LoginScreen(std::optional<CompanyConnection> connection, QWidget* parent = nullptr);

    [[nodiscard]] const std::optional<CompanyConnection>& connection() const { return connection_; }
    // Present only with a connection.
    [[nodiscard]] TitleBar* titleBar() const { return titleBar_; }
    [[nodiscard]] IconButton* changeCompanyButton() const { return changeCompany_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changeCompany();

    std::optional<CompanyConnection> connection_;
    TitleBar* titleBar_ = nullptr;
    IconButton* changeCompany_ = nullptr;
};

} // namespace corvane
