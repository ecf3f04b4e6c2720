#pragma once

#include <QString>

#include <string_view>
#include <type_traits>

namespace corvane {

// The HTTP transport on libcurl and the checks on OpenSSL live in a library of their own,
// AppNetwork, which App loads with the first request, certificate check or signature check: none
// of them, nor the TLS stack they bring, is mapped while the first screen comes up. Programs that
// link the layers statically (tests, tools) have that code linked in and never load the library.
namespace NetworkLibrary {

inline constexpr char fileName[] = "libAppNetwork.so";

using Function = void (*)();

// A function of the library, named, with its type: App and the library name each function by the
// same constant, so the two cannot disagree on its type.
template <typename Signature>
struct Entry {
    std::string_view name;
};

// Registers `function` under `entry`'s name; the library's code does it as it loads, code linked
// into a program when the program starts.
void offer(std::string_view name, Function function);

// An offer made when the code holding it is loaded.
struct Offer {
    template <typename Signature>
    Offer(Entry<Signature> entry, std::type_identity_t<Signature>* function)
    {
        offer(entry.name, reinterpret_cast<Function>(function));
    }
};

// Where the program's start put the library (beside App). Without a folder only the functions
// linked into the program are found.
void setFolder(const QString& folder);

// The function offered under `name`, loading the library first when nothing offers it yet.
// Throws std::runtime_error saying why there is none.
[[nodiscard]] Function find(std::string_view name);

template <typename Signature>
[[nodiscard]] Signature* function(Entry<Signature> entry)
{
    return reinterpret_cast<Signature*>(find(entry.name));
}

} // namespace NetworkLibrary
} // namespace corvane
