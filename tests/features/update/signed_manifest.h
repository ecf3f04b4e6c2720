#pragma once

#include "openssl_cli.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <string>

// Update feed documents as the publisher makes them, for the tests that serve them.
namespace corvane::test {

// An installer address under the update host's release folder on `host`.
[[nodiscard]] std::string installerUrl(const QString& host);

// The fields of a manifest the feed accepts, offering 1.2.0+6 from the compiled-in update host;
// `changes` replace fields.
[[nodiscard]] nlohmann::json manifest(const nlohmann::json& changes = nlohmann::json::object());

// An envelope around `payload` under `keyId`, signed with the signer test key by the openssl
// command line; `changes` replace envelope fields, and a corrupted signature has one bit flipped.
[[nodiscard]] QByteArray signedEnvelope(const TempDir& scratch, const std::string& payload, const std::string& keyId,
                                        const nlohmann::json& changes = nlohmann::json::object(),
                                        bool corruptSignature = false);

} // namespace corvane::test
