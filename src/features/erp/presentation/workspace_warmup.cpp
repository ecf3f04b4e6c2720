#include "features/erp/presentation/workspace_warmup.h"

#include "features/erp/presentation/private_web_view.h"

namespace corvane {

QPointer<WorkspaceWarmup> WorkspaceWarmup::current_;

WorkspaceWarmup::WorkspaceWarmup(const QUrl& site, QObject* signInScreen)
    : QObject(signInScreen), engine_(std::make_unique<PrivateWebEngine>())
{
    // One sign-in shows at a time; a later one's engine is the one to take.
    delete current_.data();
    current_ = this;
    engine_->startRenderer(site, [] {});
}

WorkspaceWarmup::~WorkspaceWarmup() = default;

std::unique_ptr<PrivateWebEngine> WorkspaceWarmup::take()
{
    if (!current_ || !current_->engine_->isRendererReady())
        return nullptr;
    return std::move(current_->engine_);
}

} // namespace corvane
