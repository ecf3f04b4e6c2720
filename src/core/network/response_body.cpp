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
        std::string_view text(body.constData(), body.size());
        // A company server may put a byte order mark first; JSON allows a reader to skip it.
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        if (auto parsed = parseJsonDocument(text))
            return parsed;
    }
    return nlohmann::json(QString::fromUtf8(body).toStdString());
}

} // namespace corvane
