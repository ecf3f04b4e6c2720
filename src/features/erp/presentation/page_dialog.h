#pragma once

#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QUrl;

namespace corvane {

class ActionButton;
class TextField;

// A company page's own question (alert, confirm, prompt, or whether to leave the page) in the
// client's look, over the page alone as a browser shows it over its tab: the page beneath takes
// no input, the rest of the workspace stays usable, sign-out among it. The page's words are shown
// as plain text, never as markup; the title names the page's host.
class PageDialog : public QWidget {
    Q_OBJECT
public:
    enum class Kind { alert, confirm, prompt };

    struct Answer {
        // The typed answer (empty unless a prompt) when accepted; nothing when cancelled, ended,
        // or gone with the page.
        std::optional<QString> text{};
        // The user asked that the page ask nothing more.
        bool preventMore = false;
    };

    // Lies over the whole of `page`, hidden until asked. `offersToPreventMore` adds the box that
    // stops the page's further questions.
    PageDialog(Kind kind, const QUrl& origin, const QString& message, const QString& defaultAnswer,
               bool offersToPreventMore, QWidget* page);

    // Shows `dialog` and waits in an event loop of its own until it is answered or ended, then
    // deletes it. It may go meanwhile with the page it lies over: that counts as cancelled.
    [[nodiscard]] static Answer ask(PageDialog* dialog);
    // Ends the question as cancelled.
    void end();

    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* messageLabel() const { return message_; }
    // None unless a prompt.
    [[nodiscard]] TextField* answerField() const { return answer_; }
    [[nodiscard]] ActionButton* okButton() const { return ok_; }
    // None for an alert.
    [[nodiscard]] ActionButton* cancelButton() const { return cancel_; }
    // None unless offered.
    [[nodiscard]] QAbstractButton* preventMoreBox() const { return preventMore_; }

signals:
    void finished(bool accepted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QWidget* card_;
    QLabel* title_;
    QLabel* message_;
    TextField* answer_ = nullptr;
    QAbstractButton* preventMore_ = nullptr;
    ActionButton* ok_;
    ActionButton* cancel_ = nullptr;
};

} // namespace corvane
