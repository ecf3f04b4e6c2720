#pragma once

#include <QByteArray>
#include <QSet>

#include <optional>

namespace corvane::demo {

// Who is signed in to the demo company: API access tokens, one-time hand-off tickets and the
// web sessions a ticket opens. Every secret is random, so none can be guessed from another.
class DemoSessions {
public:
    struct ApiSession {
        QByteArray accessToken;
        QByteArray refreshToken; // handed out as the API does; the demo never refreshes
    };

    [[nodiscard]] ApiSession openApiSession();
    [[nodiscard]] bool hasApiSession(const QByteArray& token) const;

    // A ticket as the hand-off URL carries it: 43 URL-safe characters, good for one use.
    [[nodiscard]] QByteArray grantTicket();
    // The web session a ticket opens; none for a ticket never granted or already used.
    [[nodiscard]] std::optional<QByteArray> redeemTicket(const QByteArray& ticket);
    [[nodiscard]] bool hasWebSession(const QByteArray& session) const;

private:
    QSet<QByteArray> apiSessions_;
    QSet<QByteArray> tickets_;
    QSet<QByteArray> webSessions_;
};

} // namespace corvane::demo
