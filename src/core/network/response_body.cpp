#include "core/network/response_body.h"

#include "core/json/json_document.h"

#include <QString>

namespace corvane {
namespace {

bool declaresJson(QByteArrayView contentType)
{
    const qsizetype parameters = contentType.indexOf(';');
    const QByteArray mediaType =
        (parameters < 0 ? contentType : contentType.first(parameters)).trimmed().toByteArray().toLower();
    return mediaType == "application/json" || mediaType == "text/json"
        || (mediaType.endsWith("+json") && mediaType.contains('/'));
}

} // namespace

std::optional<nlohmann::json> decodeResponseBody(QByteArrayView contentType, const QByteArray& body)
{
    if (body.isEmpty())
        return std::nullopt;
    if (declaresJson(contentType)) {
        if (auto parsed = parseJsonDocument(std::string_view(body.constData(), body.size())))
            return parsed;
    }
    return nlohmann::json(QString::fromUtf8(body).toStdString());
}

} // namespace corvane
