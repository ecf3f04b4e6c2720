#pragma once

#include "features/update/policies/manifest_trust_policy.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Keys and signatures made by the openssl command line, independently of the client's own code.
namespace corvane::test {

// A directory of its own under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

struct CommandResult {
    int status;
    std::string output; // standard output and standard error
};

// Runs a shell command and reports how it ended.
[[nodiscard]] CommandResult runCommand(const std::string& command);

// Runs a shell command; yields its output. Throws std::runtime_error when it fails.
std::string run(const std::string& command);

// A path in single quotes for the shell.
[[nodiscard]] std::string quoted(const std::filesystem::path& path);

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
[[nodiscard]] std::vector<std::uint8_t> readFile(const std::filesystem::path& path);
[[nodiscard]] std::vector<std::uint8_t> bytesOf(const std::string& text);

// The RSA keys of the tests, exponent 65537. Making one takes seconds, so the build makes each
// once with the openssl command line (tests/features/update/CMakeLists.txt) and no test makes its own.
enum class TestKey {
    signer,   // 3072 bits
    stranger, // 3072 bits, another key of the signer's size
    small,    // 2048 bits
    pss,      // 2048 bits, of the RSA-PSS type
};

// The private key PEM file of a test key.
[[nodiscard]] std::filesystem::path pemOf(TestKey key);

// The public half of a private key PEM as a key entry, numbers taken from openssl's own output.
[[nodiscard]] ManifestVerificationKey keyEntry(const std::filesystem::path& pem, const std::string& keyId);

// Signs bytes with `openssl dgst -sha256 -sign`, passing each of sigopts as one -sigopt option.
[[nodiscard]] std::vector<std::uint8_t> sign(const TempDir& dir, const std::filesystem::path& pem,
                                             const std::vector<std::uint8_t>& payload,
                                             const std::vector<std::string>& sigopts,
                                             const std::string& digest = "-sha256");

// The -sigopt values of manifest signatures: RSA-PSS, MGF1 with SHA-256, a 32-byte salt.
[[nodiscard]] std::vector<std::string> manifestPssOptions();

} // namespace corvane::test
