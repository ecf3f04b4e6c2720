#include "demo_company.h"

#include "core/config/api_config.h"
#include "core/uri/uri.h"

namespace corvane::demo {

DemoCompany::DemoCompany()
{
    server_.serveHost(QString::fromLatin1(companyHost));
    server_.serveHost(defaultApiHost());
    server_.respondWith([this](const test::ReceivedRequest& request) { return answer(request); });
}

QString DemoCompany::defaultApiHost()
{
    return QString::fromStdString(Uri::parse(ApiConfig::defaultBaseUrl()).host()).toLower();
}

test::FakeResponse DemoCompany::answer(const test::ReceivedRequest& request)
{
    const qsizetype colon = request.tunnelTarget.lastIndexOf(':');
    const QByteArray host = (colon < 0 ? request.tunnelTarget : request.tunnelTarget.left(colon)).toLower();
    if (request.path().startsWith("/api/v1/"))
        return api_.answer(request, host);
    return site_.answer(request);
}

} // namespace corvane::demo
