#pragma once

#include "core/ui/navigation/screen.h"
#include "core/uri/uri.h"
#include "features/company/models/company_connection.h"
#include "features/erp/models/workspace_options.h"

namespace corvane {

class MacOSErpScreen;

// The web ERP workspace as the login screen opens it, after a successful company sign-in.
class EmbeddedErpScreen : public Screen {
    Q_OBJECT
public:
    EmbeddedErpScreen(Uri handoffUri, const QString& companyName, CompanyConnection connection,
                      WorkspaceOptions options = {}, QWidget* parent = nullptr);

    [[nodiscard]] MacOSErpScreen* workspace() const { return workspace_; }

protected:
    void onRemoved() override;

private:
    MacOSErpScreen* workspace_;
};

} // namespace corvane
