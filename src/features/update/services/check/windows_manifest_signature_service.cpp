#include "features/update/services/check/windows_manifest_signature_service.h"

#include "features/update/models/manifest_signature_verification_exception.h"
#include "features/update/models/rsa_pss_signature.h"

#include <string>

namespace corvane {
namespace {

#ifdef _WIN32
constexpr bool verificationAvailable = true;
#else
constexpr bool verificationAvailable = false;
#endif

} // namespace

QCoro::Task<bool> WindowsManifestSignatureService::verify(ManifestVerificationKey key,
                                                          std::vector<std::uint8_t> payload,
                                                          std::vector<std::uint8_t> signature)
{
    if (!verificationAvailable)
        throw ManifestSignatureVerificationException(std::string(unavailableMessage));
    co_return RsaPssSignature::verify(key, payload, signature);
}

} // namespace corvane
