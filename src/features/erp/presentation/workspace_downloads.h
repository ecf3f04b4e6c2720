#pragma once

#include "features/erp/models/download_placement.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWebEngineDownloadRequest;
class QWidget;

namespace corvane {

class DownloadRow;
class DownloadsPanel;

// The files a company page hands out, saved where the user asks. Each is written by the engine,
// streaming, beside its target under a hidden partial name, and moved onto the target only once
// complete, never over a file the user did not agree to replace. The panel follows each; a failed,
// cancelled or abandoned download leaves no file behind. The program never opens what it saved.
class WorkspaceDownloads : public QObject {
    Q_OBJECT
public:
    struct Choice {
        QString path;
        // The user agreed, in the dialog's own question, to replace the file there.
        bool replaceConfirmed = false;
    };
    // Asks where to save, starting from `proposedPath`; none when the user cancels. By default the
    // desktop's save dialog, window-modal to `parent`, which asks before it lets a file be replaced.
    using SaveDialog = std::function<std::optional<Choice>(const QString& proposedPath, QWidget* parent)>;

    WorkspaceDownloads(DownloadsPanel* panel, QWidget* dialogParent, QObject* parent = nullptr);
    // Every download still running is cancelled, its partial file removed.
    ~WorkspaceDownloads() override;

    void setSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

    // Asks where `request` goes, then saves it there, as long as `stillWanted` holds once the user
    // has answered. Called while the engine offers the download (its signal), which waits for it.
    void save(QWebEngineDownloadRequest* request, const std::function<bool()>& stillWanted);
    // Closes an open save dialog as cancelled.
    void endQuestion();

    [[nodiscard]] bool isRunning() const { return !running_.isEmpty(); }
    [[nodiscard]] bool isAsking() const { return asking_; }
    // Cancels every download that runs and removes its partial file: the session ends.
    void cancelAll();

    [[nodiscard]] static QString failureSentence(const QString& fileName, const QString& why);

signals:
    // A download began or ended.
    void runningChanged();

private:
    struct Running {
        QPointer<QWebEngineDownloadRequest> request;
        quint32 id;
        QPointer<DownloadRow> row;
        QString fileName;
        QString partialPath;
        QString targetPath;
        Overwrite overwrite;
    };

    [[nodiscard]] std::optional<Choice> askWithSystemDialog(const QString& proposedPath, QWidget* parent);
    void start(QWebEngineDownloadRequest* request, const Choice& choice);
    void follow(const Running& running);
    void finish(QWebEngineDownloadRequest* request);
    void end(QWebEngineDownloadRequest* request, const std::function<void(Running&)>& tell);
    [[nodiscard]] Running* find(QWebEngineDownloadRequest* request);
    [[nodiscard]] Running* findId(quint32 id);

    DownloadsPanel* panel_;
    QWidget* dialogParent_;
    SaveDialog saveDialog_;
    QPointer<QFileDialog> openDialog_;
    bool asking_ = false;
    QList<Running> running_;
};

} // namespace corvane
