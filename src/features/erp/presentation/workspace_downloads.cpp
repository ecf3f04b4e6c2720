/*
 * Turns the download requests of an embedded web page into files on disk, each shown by a row in a
 * panel. A request is first matched against the running downloads by id; a new one is put to the
 * user, then written under a random partial name beside the chosen target. The request's own
 * signals drive the rest: byte counts go to the row, and a state change leads through `finish` to
 * `end`, which drops the entry, settles the file and the row and then announces the change. The
 * list of running downloads is the shared state, and an entry must be in it before its request is
 * accepted.
 */
#include "features/erp/presentation/workspace_downloads.h"

#include "features/erp/models/download_file_name.h"
#include "features/erp/presentation/downloads_panel.h"
#include "features/erp/presentation/workspace_texts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>
#include <QWebEngineDownloadRequest>

#include <cstring>

namespace corvane {
namespace {

// 64 random bits in base 36 give at most 13 characters, digits and lower-case letters, so the part
// adds little to a file name's length.
QString uniquePart()
{
    return QString::number(QRandomGenerator::global()->generate64(), 36);
}

// Chromium's reason for a body shorter than its Content-Length, which Qt 6.4 passes on unnamed.
constexpr auto serverContentLengthMismatch = QWebEngineDownloadRequest::DownloadInterruptReason(38);

QString why(QWebEngineDownloadRequest::DownloadInterruptReason reason)
{
    using R = QWebEngineDownloadRequest;
    const QString incomplete = QString::fromUtf8(WorkspaceTexts::incompleteFile);
    // Compared ahead of the switch: the value has no enumerator of its own and would otherwise
    // fall to the default, which reports a plain interruption instead of an incomplete file.
    if (reason == serverContentLengthMismatch)
        return incomplete;
    switch (reason) {
    case R::FileAccessDenied:
        return QString::fromUtf8(WorkspaceTexts::folderNotWritable);
    case R::FileNoSpace:
        return QString::fromUtf8(WorkspaceTexts::diskFull);
    case R::FileNameTooLong:
        return QString::fromUtf8(WorkspaceTexts::nameTooLong);
    case R::FileTooLarge:
        return QString::fromUtf8(WorkspaceTexts::fileTooLarge);
    case R::NetworkFailed:
    case R::NetworkTimeout:
    case R::NetworkDisconnected:
    case R::NetworkServerDown:
    case R::NetworkInvalidRequest:
        return QString::fromUtf8(WorkspaceTexts::connectionFailed);
    case R::ServerFailed:
    case R::ServerBadContent:
    case R::ServerUnauthorized:
    case R::ServerCertProblem:
    case R::ServerForbidden:
    case R::ServerUnreachable:
        return incomplete;
    default:
        return QString::fromUtf8(WorkspaceTexts::interrupted);
    }
}

QString placementFailure(const PlacementResult& result)
{
    if (result.placement == Placement::targetExists)
        return QString::fromUtf8(WorkspaceTexts::targetAppeared);
    // `error` is read as an errno number; its system text comes in the locale's encoding and is
    // lower-cased because it lands inside a sentence.
    return QString::fromLocal8Bit(std::strerror(result.error)).toLower();
}

} // namespace

WorkspaceDownloads::WorkspaceDownloads(DownloadsPanel* panel, QWidget* dialogParent, QObject* parent)
    : QObject(parent),
      panel_(panel),
      dialogParent_(dialogParent),
      saveDialog_([this](const QString& proposed, QWidget* window) { return askWithSystemDialog(proposed, window); })
{
}

WorkspaceDownloads::~WorkspaceDownloads()
{
    cancelAll();
}

QString WorkspaceDownloads::failureSentence(const QString& fileName, const QString& why)
{
    // Both values go into one `arg` call, which replaces in a single pass: a file named "50%2.pdf"
    // keeps its "%2" instead of having the reason put there.
    return QString::fromUtf8(WorkspaceTexts::notSaved).arg(fileName, why);
}

std::optional<WorkspaceDownloads::Choice> WorkspaceDownloads::askWithSystemDialog(const QString& proposedPath,
                                                                                   QWidget* parent)
{
    // On the heap: the window may go while the dialog is open, taking it along, and so may this
    // object; nothing of it is touched once the dialog has run.
    const QFileInfo proposed(proposedPath);
    // A new home has no download folder yet: made, as a browser makes it, so the dialog opens there.
    QDir().mkpath(proposed.absolutePath());
    const QPointer<QFileDialog> dialog = new QFileDialog(parent, QString::fromUtf8(WorkspaceTexts::saveFile), proposed.absolutePath());
    openDialog_ = dialog;
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->selectFile(proposed.fileName());
    // `exec` runs an event loop of its own, so other code, `endQuestion` included, can run before
    // it returns.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    std::optional<Choice> choice;
    if (dialog && accepted && !dialog->selectedFiles().isEmpty()) {
        const QString path = dialog->selectedFiles().constFirst();
        // The dialog asked before it let an existing file be chosen.
        choice = Choice{path, QFileInfo::exists(path)};
    }
    // Deletes nothing if the parent window has already taken the dialog along, as the pointer is
    // null by then.
    delete dialog.data();
    return choice;
}

// Rejecting makes the dialog's `exec` return as not accepted: the choice stays empty and `save`,
// waiting on it, cancels the request.
void WorkspaceDownloads::endQuestion()
{
    if (openDialog_)
        openDialog_->reject();
}

// Returns only once the request is accepted or cancelled, unless this object or the request went
// while the user was being asked. `stillWanted` is called after the dialog, and only if a path was
// chosen, since the answer may have changed meanwhile.
void WorkspaceDownloads::save(QWebEngineDownloadRequest* request, const std::function<bool()>& stillWanted)
{
    // The engine resumes a download its connection dropped by offering it again: it goes on where
    // it was going, without asking again.
    if (Running* resumed = findId(request->id())) {
        // A new request object has none of the connections yet; following the same one twice would
        // deliver each signal twice.
        if (resumed->request != request) {
            resumed->request = request;
            follow(*resumed);
        }
        request->setDownloadDirectory(QFileInfo(resumed->partialPath).absolutePath());
        request->setDownloadFileName(QFileInfo(resumed->partialPath).fileName());
        request->accept();
        return;
    }
    const QString name = QString::fromStdString(safeDownloadFileName(request->suggestedFileName().toStdString()));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QPointer<WorkspaceDownloads> self(this);
    const QPointer<QWebEngineDownloadRequest> asked(request);
    // A copy: the workspace, and the function it holds, may go while the dialog is open.
    const SaveDialog ask = saveDialog_;
    asking_ = true;
    const std::optional<Choice> choice = ask(QDir(folder).filePath(name), dialogParent_);
    // Checked before any member is touched, `asking_` included, because the dialog's event loop
    // may have destroyed either object.
    if (!self || !asked)
        return;
    asking_ = false;
    if (!choice || choice->path.isEmpty() || !stillWanted()) {
        request->cancel();
        return;
    }
    start(request, *choice);
}

void WorkspaceDownloads::start(QWebEngineDownloadRequest* request, const Choice& choice)
{
    const QFileInfo target(choice.path);
    const QString folder = target.absolutePath();
    // The partial file lies in the target's own folder, so a folder that cannot be written to
    // shows up while downloading, not at the end.
    const QString partial = QString::fromStdString(partialDownloadName(uniquePart().toStdString()));
    Running running{
        .request = request,
        .id = request->id(),
        .row = panel_->addRow(target.fileName()),
        .fileName = target.fileName(),
        .partialPath = QDir(folder).filePath(partial),
        .targetPath = target.absoluteFilePath(),
        .overwrite = choice.replaceConfirmed ? Overwrite::confirmed : Overwrite::never,
    };
    // Folder and name must be set before `accept`, after which the engine no longer takes them.
    request->setDownloadDirectory(folder);
    request->setDownloadFileName(partial);
    // Listed before `accept`, since the handlers look the request up in the list and do nothing
    // for one they don't find.
    running_ << running;
    follow(running);
    request->accept();
    emit runningChanged();
}

// The handlers capture the request and row pointers, not `running`, which may be a list entry that
// moves or a local that ends.
void WorkspaceDownloads::follow(const Running& running)
{
    QWebEngineDownloadRequest* request = running.request;
    DownloadRow* row = running.row;
    const auto progress = [request, row] {
        const qint64 total = request->totalBytes();
        // The engine gives -1 for a size it does not know: that becomes no total, while 2048 is
        // passed on as it is.
        row->showProgress(request->receivedBytes(), total > 0 ? std::optional<qint64>(total) : std::nullopt);
    };
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, row, progress);
    connect(request, &QWebEngineDownloadRequest::totalBytesChanged, row, progress);
    connect(request, &QWebEngineDownloadRequest::stateChanged, this, [this, request] { finish(request); });
    connect(row, &DownloadRow::cancelRequested, this, [this, request] {
        // `end` disconnects this object before it runs the lambda, so the state change caused by
        // `cancel` does not come back through `finish`.
        end(request, [](Running& r) {
            r.request->cancel();
            r.row->showFailed(QString::fromUtf8(WorkspaceTexts::cancelled).arg(r.fileName));
        });
    });
    connect(row, &DownloadRow::showInFolderRequested, this, [folder = QFileInfo(running.targetPath).absolutePath()] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
}

void WorkspaceDownloads::finish(QWebEngineDownloadRequest* request)
{
    switch (request->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted:
        end(request, [](Running& r) {
            const PlacementResult placed =
                placeDownload(r.partialPath.toStdString(), r.targetPath.toStdString(), r.overwrite);
            if (placed.placement == Placement::placed)
                r.row->showSaved();
            else
                r.row->showFailed(failureSentence(r.fileName, placementFailure(placed)));
        });
        return;
    case QWebEngineDownloadRequest::DownloadInterrupted:
        end(request, [](Running& r) {
            // Taken before the cancel, which moves the request out of its interrupted state.
            const QString reason = why(r.request->interruptReason());
            // The engine keeps an interrupted download's file to resume it; a cancel removes it.
            r.request->cancel();
            r.row->showFailed(failureSentence(r.fileName, reason));
        });
        return;
    case QWebEngineDownloadRequest::DownloadCancelled:
        end(request, [](Running& r) {
            r.row->showFailed(QString::fromUtf8(WorkspaceTexts::cancelled).arg(r.fileName));
        });
        return;
    // Accepting a request also changes its state; the entry simply stays listed.
    case QWebEngineDownloadRequest::DownloadRequested:
    case QWebEngineDownloadRequest::DownloadInProgress:
        return;
    }
}

// The one way a single download leaves the list. A second call for the same request finds no entry
// and returns, so `tell` runs once for each download.
void WorkspaceDownloads::end(QWebEngineDownloadRequest* request, const std::function<void(Running&)>& tell)
{
    Running* found = find(request);
    if (!found)
        return;
    // A copy, as removing the entry leaves `found` dangling while `tell` and the clean-up still
    // need its values.
    Running running = *found;
    running_.removeIf([request](const Running& r) { return r.request == request; });
    request->disconnect(this);
    if (running.row)
        request->disconnect(running.row);
    // Runs before the partial file is removed, because a completed download is placed from that
    // file.
    tell(running);
    // Nothing half-written stays, whatever the end.
    if (request->state() != QWebEngineDownloadRequest::DownloadCompleted || QFileInfo::exists(running.partialPath))
        QFile::remove(running.partialPath);
    // Sent last, so that receivers find the list without this download and its file settled.
    emit runningChanged();
}

// Matches by id because a resumed download may come with another request object. The pointer leads
// into the list and holds only until the list changes.
WorkspaceDownloads::Running* WorkspaceDownloads::findId(quint32 id)
{
    for (Running& running : running_) {
        if (running.id == id)
            return &running;
    }
    return nullptr;
}

WorkspaceDownloads::Running* WorkspaceDownloads::find(QWebEngineDownloadRequest* request)
{
    for (Running& running : running_) {
        if (running.request == request)
            return &running;
    }
    return nullptr;
}

void WorkspaceDownloads::cancelAll()
{
    // The list is emptied before the first cancel, so a signal set off by the loop finds no entry
    // to end a second time.
    const QList<Running> all = running_;
    running_.clear();
    for (const Running& running : all) {
        if (running.request) {
            running.request->disconnect(this);
            running.request->cancel();
        }
        QFile::remove(running.partialPath);
        // The rows go as well: unlike a download the user cancels, these leave no message behind
        // in the panel.
        delete running.row.data();
    }
    if (!all.isEmpty())
        emit runningChanged();
}

} // namespace corvane
