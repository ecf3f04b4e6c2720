#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace corvane {

class ActionButton;
class LinearProgressBar;

// One download in the panel: its file name, how far it is, and what can be done with it. While it
// runs: the bytes (and the total when known), a bar (determinate when the total is known) and
// Cancel. Once done: one sentence, with "Show in folder" when saved, and Dismiss. Announced as an
// alert, named by what it says, whenever its phase changes.
class DownloadRow : public QWidget {
    Q_OBJECT
public:
    DownloadRow(const QString& fileName, QWidget* parent);

    void showProgress(qint64 receivedBytes, std::optional<qint64> totalBytes);
    void showSaved();
    void showFailed(const QString& sentence);

    [[nodiscard]] QString fileName() const { return fileName_; }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] bool isRunning() const { return running_; }
    [[nodiscard]] LinearProgressBar* bar() const { return bar_; }
    [[nodiscard]] ActionButton* cancelButton() const { return cancel_; }
    [[nodiscard]] ActionButton* showInFolderButton() const { return showInFolder_; }
    [[nodiscard]] ActionButton* dismissButton() const { return dismiss_; }

    [[nodiscard]] static QString savedSentence(const QString& fileName);

signals:
    void cancelRequested();
    void showInFolderRequested();
    void dismissed();

private:
    void finish(const QString& sentence, bool saved);
    void announce();

    QString fileName_;
    QLabel* name_;
    QLabel* status_;
    LinearProgressBar* bar_;
    ActionButton* cancel_;
    ActionButton* showInFolder_;
    ActionButton* dismiss_;
    bool running_ = true;
};

// The strip along the bottom of the workspace that lists its downloads, running side by side and
// finished ones until dismissed; hidden while it lists none.
class DownloadsPanel : public QWidget {
    Q_OBJECT
public:
    explicit DownloadsPanel(QWidget* parent = nullptr);

    // A new row, last in the list; it goes when dismissed.
    [[nodiscard]] DownloadRow* addRow(const QString& fileName);
    [[nodiscard]] QList<DownloadRow*> rows() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    QVBoxLayout* column_;
};

} // namespace corvane
