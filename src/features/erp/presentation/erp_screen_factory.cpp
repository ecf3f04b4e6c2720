// The entry point of the web view library: App resolves it when the first workspace opens.
#include "features/erp/presentation/embedded_erp_screen.h"

extern "C" Q_DECL_EXPORT corvane::Screen* corvaneCreateErpScreen(const corvane::Uri& handoffUri,
                                                                  const QString& companyName,
                                                                  const corvane::CompanyConnection& connection)
{
    return new corvane::EmbeddedErpScreen(handoffUri, companyName, connection);
}
