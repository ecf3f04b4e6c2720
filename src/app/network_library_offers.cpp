// What the network library (AppNetwork) offers App, registered as the library loads: the HTTP
// transport and the manifest signature check. Programs that link the layers statically link this
// in too, and so offer the same without the library.
#include "core/network/curl_session.h"
#include "core/network/http_session.h"
#include "core/network/network_library.h"
#include "features/update/models/rsa_pss_signature.h"
#include "features/update/services/check/windows_manifest_signature_service.h"

#include <memory>

namespace corvane {
namespace {

std::unique_ptr<HttpSession::Transport> createTransport()
{
    return std::make_unique<CurlSession>();
}

const NetworkLibrary::Offer transport(HttpSession::transportEntry, &createTransport);
const NetworkLibrary::Offer signatureCheck(WindowsManifestSignatureService::signatureEntry, &RsaPssSignature::verify);

} // namespace
} // namespace corvane
