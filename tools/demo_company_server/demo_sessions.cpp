#include "demo_sessions.h"

#include <QRandomGenerator>

#include <array>

namespace corvane::demo {
namespace {

// 32 random bytes in unpadded base64url: 43 characters.
QByteArray randomSecret()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words))
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

DemoSessions::ApiSession DemoSessions::openApiSession()
{
    ApiSession session{randomSecret(), randomSecret()};
    apiSessions_.insert(session.accessToken);
    return session;
}

bool DemoSessions::hasApiSession(const QByteArray& token) const
{
    return apiSessions_.contains(token);
}

QByteArray DemoSessions::grantTicket()
{
    QByteArray ticket = randomSecret();
    tickets_.insert(ticket);
    return ticket;
}

std::optional<QByteArray> DemoSessions::redeemTicket(const QByteArray& ticket)
{
    if (!tickets_.remove(ticket))
        return std::nullopt;
    QByteArray session = randomSecret();
    webSessions_.insert(session);
    return session;
}

bool DemoSessions::hasWebSession(const QByteArray& session) const
{
    return webSessions_.contains(session);
}

} // namespace corvane::demo
