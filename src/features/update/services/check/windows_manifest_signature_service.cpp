#include "features/update/services/check/windows_manifest_signature_service.h"

#include "features/update/models/manifest_signature_verification_exception.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace corvane {
namespace {

#ifdef _WIN32
constexpr bool verificationAvailable = true;
#else
constexpr bool verificationAvailable = false;
#endif

// The signature check of the network library; a library that cannot be loaded leaves the check
// undone, as a crypto library that cannot run it does.
decltype(RsaPssSignature::verify)* signatureCheck()
{
    try {
        return NetworkLibrary::function(WindowsManifestSignatureService::signatureEntry);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "CORVANE ONE: %s\n", error.what());
        throw ManifestSignatureVerificationException(std::string(RsaPssSignature::unavailableMessage));
    }
}

} // namespace

QCoro::Task<bool> WindowsManifestSignatureService::verify(ManifestVerificationKey key,
                                                          std::vector<std::uint8_t> payload,
                                                          std::vector<std::uint8_t> signature)
{
    if (!verificationAvailable)
        throw ManifestSignatureVerificationException(std::string(unavailableMessage));
    co_return signatureCheck()(key, payload, signature);
}

} // namespace corvane
