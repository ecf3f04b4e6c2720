#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <nlohmann/json.hpp>

#include <optional>

namespace corvane {

// A received body as callers see it: the parsed JSON value when the content type declares JSON
// ("application/json", "text/json" or a "+json" type) and the bytes parse as parseJsonDocument
// reads them (one whole document, nested no deeper than maxJsonDepth); otherwise the text
// (UTF-8, malformed sequences replaced) as a JSON string; none for an empty body.
[[nodiscard]] std::optional<nlohmann::json> decodeResponseBody(QByteArrayView contentType, const QByteArray& body);

} // namespace corvane
