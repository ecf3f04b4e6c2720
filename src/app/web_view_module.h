#pragma once

#include "core/uri/uri.h"
#include "features/company/models/company_connection.h"
#include "features/erp/models/workspace_options.h"

#include <QString>

#include <functional>

class QObject;

namespace corvane {

class Screen;

// The web ERP workspace lives in a library of its own, loaded only when a workspace is first
// needed: the web engine and its graphics stack cost nothing until a company's sign-in shows.
namespace WebViewModule {

using ErpScreenFactory = Screen* (*)(const Uri& handoffUri, const QString& companyName,
                                     const CompanyConnection& connection, const WorkspaceOptions& options);
// Starts the workspace's engine, owned by `signInScreen`, for the workspace of `connection` that
// may follow it.
using WarmUp = void (*)(QObject* signInScreen, const CompanyConnection& connection);

// What the workspace library offers.
struct Workspace {
    Workspace(ErpScreenFactory factory, WarmUp warm = nullptr) : createScreen(factory), warmUp(warm) {}

    ErpScreenFactory createScreen;
    WarmUp warmUp; // none: the engine starts with the workspace
};

// How the workspace is found: the program's start points this at the library beside App;
// tests that link the workspace in point it at that.
void setLoader(std::function<Workspace()> loader);

// A new workspace screen. Throws std::runtime_error when no workspace can be loaded.
[[nodiscard]] Screen* createErpScreen(const Uri& handoffUri, const QString& companyName,
                                      const CompanyConnection& connection, const WorkspaceOptions& options = {});

// Starts the workspace's engine while `signInScreen`, a company's sign-in, shows: on the turn after
// its first frame, so that the frame does not wait for it. What was started ends with the screen
// unless a workspace takes it. A library that cannot be loaded only leaves the engine cold.
void warmUpDuring(Screen& signInScreen, const CompanyConnection& connection);

// The program's loader: gives the web engine the shared graphics context it needs where a
// graphics device draws, then loads the workspace library from `folder`. Throws
// std::runtime_error with the reason.
[[nodiscard]] Workspace loadLibrary(const QString& folder);

inline constexpr char libraryName[] = "libAppWebView.so";
inline constexpr char factorySymbol[] = "corvaneCreateErpScreen";
inline constexpr char warmUpSymbol[] = "corvaneWarmUpWorkspace";

} // namespace WebViewModule
} // namespace corvane
