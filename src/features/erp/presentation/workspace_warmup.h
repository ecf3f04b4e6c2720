#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace corvane {

class PrivateWebEngine;

// The workspace's engine made while a company's sign-in shows, so that the hand-off does not wait
// for the engine's cold start: an off-the-record profile and a renderer on an empty document,
// nothing of a session. It belongs to the sign-in screen: the workspace that follows takes it,
// and when none follows it ends with the screen, its renderer with it.
class WorkspaceWarmup : public QObject {
    Q_OBJECT
public:
    // Starts at once, for the pages of `site` (https and the company's host); `signInScreen` owns it.
    WorkspaceWarmup(const QUrl& site, QObject* signInScreen);
    ~WorkspaceWarmup() override;

    // The warm engine of the sign-in on show, once its renderer holds the empty document; none
    // before that, or without such a sign-in.
    [[nodiscard]] static std::unique_ptr<PrivateWebEngine> take();

private:
    std::unique_ptr<PrivateWebEngine> engine_;
    static QPointer<WorkspaceWarmup> current_;
};

} // namespace corvane
