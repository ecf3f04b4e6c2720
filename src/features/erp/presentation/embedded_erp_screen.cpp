#include "features/erp/presentation/embedded_erp_screen.h"

#include "features/erp/presentation/macos_erp_screen.h"

#include <QVBoxLayout>

namespace corvane {

EmbeddedErpScreen::EmbeddedErpScreen(Uri handoffUri, const QString& companyName, CompanyConnection connection,
                                     WorkspaceOptions options, QWidget* parent)
    : Screen(parent),
      workspace_(new MacOSErpScreen(std::move(handoffUri), companyName, std::move(connection), this, options))
{
    setAccessibleName(companyName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(workspace_);
}

void EmbeddedErpScreen::onRemoved()
{
    workspace_->hostRemoved();
}

} // namespace corvane
