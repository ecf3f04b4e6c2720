#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

namespace corvane::test {

// Sets the proxy environment variables of this process the way a user's shell would, with every
// other proxy variable unset, and puts the previous values back when it goes away. Clients built
// while it lives see these settings.
class ProxyEnvironment {
public:
    using Variables = QList<std::pair<QByteArray, QByteArray>>;

    // Only "https_proxy", or no proxy at all for an empty URL.
    explicit ProxyEnvironment(const QByteArray& httpsProxy);
    explicit ProxyEnvironment(const Variables& variables);
    ~ProxyEnvironment();
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

private:
    QList<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

} // namespace corvane::test
