#pragma once

#include "core/uri/uri.h"
#include "features/company/models/company_connection.h"

#include <QString>

#include <functional>

namespace corvane {

class Screen;

// The web ERP workspace lives in a library of its own, loaded only when a workspace is first
// opened: the web engine and its graphics stack cost nothing until a user needs them.
namespace WebViewModule {

using ErpScreenFactory = Screen* (*)(const Uri& handoffUri, const QString& companyName,
                                     const CompanyConnection& connection);

// How the workspace is found: the program's start points this at the library beside App;
// tests that link the workspace in point it at that.
void setLoader(std::function<ErpScreenFactory()> loader);

// A new workspace screen. Throws std::runtime_error when no workspace can be loaded.
[[nodiscard]] Screen* createErpScreen(const Uri& handoffUri, const QString& companyName,
                                      const CompanyConnection& connection);

// The program's loader: gives the web engine the shared graphics context it needs, then loads
// the workspace library from `folder`. Throws std::runtime_error with the reason.
[[nodiscard]] ErpScreenFactory loadLibrary(const QString& folder);

inline constexpr char libraryName[] = "libAppWebView.so";
inline constexpr char factorySymbol[] = "corvaneCreateErpScreen";

} // namespace WebViewModule
} // namespace corvane
