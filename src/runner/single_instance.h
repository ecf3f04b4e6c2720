#pragma once

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>

class QLocalSocket;
class QWidget;

namespace corvane {

// One running program per user session. The first start takes the session's name in the abstract
// socket namespace (nothing on disk, so a crash leaves nothing behind) and listens on it; a later
// start asks the program holding the name to bring its window to the front, then ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,      // this process runs the program and answers later starts
        HandedOver, // the running program came to the front: end with status 0
        Unanswered, // a program of this session holds the name but did not answer in time
        Alone,      // another user holds the name: run without answering later starts
    };

    static constexpr std::chrono::milliseconds defaultAnswerTimeout{10000};

    // The name for this user, runtime folder and display, as the environment gives them now.
    [[nodiscard]] static QString sessionName();

    explicit SingleInstance(QString name = sessionName(),
                            std::chrono::milliseconds answerTimeout = defaultAnswerTimeout,
                            QObject* parent = nullptr);

    // Takes the session's name or hands over to the program that holds it. Blocks for at most the
    // answer time-out while a running program is asked.
    [[nodiscard]] Start claim();

    // From now on, each later start brings `window` to the front.
    void bringForwardOnRequest(QWidget& window) { window_ = &window; }

private:
    [[nodiscard]] std::optional<Start> askRunningProgram() const;
    void acceptLaterStarts();
    void answer(QLocalSocket& socket);

    QString name_;
    std::chrono::milliseconds answerTimeout_;
    QLocalServer server_;
    QPointer<QWidget> window_;
};

} // namespace corvane
