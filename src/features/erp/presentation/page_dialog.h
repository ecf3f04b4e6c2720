#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QUrl;

namespace corvane {

class ActionButton;
class TextField;

// A company page's own question (alert, confirm, prompt, or whether to leave the page) in the
// client's look, window-modal to the workspace's window. The page's words are shown as plain
// text, never as markup; the title names the page's host.
class PageDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { alert, confirm, prompt };

    PageDialog(Kind kind, const QUrl& origin, const QString& message, const QString& defaultAnswer,
               QWidget* parent);

    // Shows the dialog until it is answered: the typed answer (empty unless a prompt) when
    // accepted, nothing when cancelled or when the dialog went away with its window.
    [[nodiscard]] static std::optional<QString> ask(Kind kind, const QUrl& origin, const QString& message,
                                                    const QString& defaultAnswer, QWidget* parent);

    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* messageLabel() const { return message_; }
    // None unless a prompt.
    [[nodiscard]] TextField* answerField() const { return answer_; }
    [[nodiscard]] ActionButton* okButton() const { return ok_; }
    // None for an alert.
    [[nodiscard]] ActionButton* cancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title_;
    QLabel* message_;
    TextField* answer_ = nullptr;
    ActionButton* ok_;
    ActionButton* cancel_ = nullptr;
};

} // namespace corvane
