// The entry points of the web view library: App resolves them when a company's sign-in first
// shows, or when the first workspace opens.
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/workspace_warmup.h"

#include <QUrl>

#include <exception>

extern "C" Q_DECL_EXPORT corvane::Screen* corvaneCreateErpScreen(const corvane::Uri& handoffUri,
                                                                  const QString& companyName,
                                                                  const corvane::CompanyConnection& connection,
                                                                  const corvane::WorkspaceOptions& options)
{
    return new corvane::EmbeddedErpScreen(handoffUri, companyName, connection, options);
}

extern "C" Q_DECL_EXPORT void corvaneWarmUpWorkspace(QObject* signInScreen,
                                                      const corvane::CompanyConnection& connection)
{
    // The workspace opens only on the company's host, over https (the hand-off's rules); a
    // connection without one gets no workspace to warm up for.
    try {
        const QUrl site(QStringLiteral("https://%1/").arg(QString::fromStdString(corvane::Uri::parse(connection.apiBaseUrl).host())));
        if (site.isValid() && !site.host().isEmpty())
            new corvane::WorkspaceWarmup(site, signInScreen);
    } catch (const std::exception&) {
    }
}
