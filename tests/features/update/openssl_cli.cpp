#include "openssl_cli.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace corvane::test {

TempDir::TempDir()
{
    auto pattern = (std::filesystem::temp_directory_path() / "corvane-update-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

CommandResult runCommand(const std::string& command)
{
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run: " + command);
    std::string output;
    std::array<char, 4096> buffer{};
    while (const auto count = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), count);
    return {pclose(pipe), output};
}

std::string run(const std::string& command)
{
    auto [status, output] = runCommand(command);
    if (status != 0)
        throw std::runtime_error("failed: " + command + "\n" + output);
    return output;
}

std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::filesystem::path pemOf(TestKey key)
{
    const std::filesystem::path folder(UPDATE_TEST_KEYS_DIR);
    switch (key) {
    case TestKey::signer:
        return folder / "signer.pem";
    case TestKey::stranger:
        return folder / "stranger.pem";
    case TestKey::small:
        return folder / "small.pem";
    case TestKey::pss:
        return folder / "pss.pem";
    }
    throw std::logic_error("unknown test key");
}

ManifestVerificationKey keyEntry(const std::filesystem::path& pem, const std::string& keyId)
{
    auto modulus = run("openssl rsa -in " + quoted(pem) + " -noout -modulus");
    constexpr std::string_view label = "Modulus=";
    if (!modulus.starts_with(label))
        throw std::runtime_error("unexpected openssl output: " + modulus);
    modulus.erase(0, label.size());
    std::erase(modulus, '\n');
    std::ranges::transform(modulus, modulus.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return {keyId, "rsa-pss-sha256", modulus, "010001"};
}

std::vector<std::uint8_t> sign(const TempDir& dir, const std::filesystem::path& pem,
                               const std::vector<std::uint8_t>& payload, const std::vector<std::string>& sigopts,
                               const std::string& digest)
{
    const auto payloadFile = dir.file("payload.bin");
    const auto signatureFile = dir.file("signature.bin");
    writeFile(payloadFile, payload);
    std::string command = "openssl dgst " + digest + " -sign " + quoted(pem);
    for (const auto& option : sigopts)
        command += " -sigopt " + option;
    run(command + " -out " + quoted(signatureFile) + " " + quoted(payloadFile));
    return readFile(signatureFile);
}

std::vector<std::string> manifestPssOptions()
{
    return {"rsa_padding_mode:pss", "rsa_pss_saltlen:32", "rsa_mgf1_md:sha256"};
}

} // namespace corvane::test
