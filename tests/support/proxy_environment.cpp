#include "support/proxy_environment.h"

#include <QtGlobal>

namespace corvane::test {
namespace {

constexpr const char* proxyVariables[] = {"http_proxy",  "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                          "all_proxy",   "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

} // namespace

ProxyEnvironment::ProxyEnvironment(const QByteArray& httpsProxy)
    : ProxyEnvironment(httpsProxy.isEmpty() ? Variables{} : Variables{{"https_proxy", httpsProxy}})
{
}

ProxyEnvironment::ProxyEnvironment(const Variables& variables)
{
    for (const char* name : proxyVariables) {
        saved_.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qunsetenv(name);
    }
    for (const auto& [name, value] : variables)
        qputenv(name.constData(), value);
}

ProxyEnvironment::~ProxyEnvironment()
{
    for (const auto& [name, value] : saved_) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

} // namespace corvane::test
