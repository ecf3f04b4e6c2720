#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace corvane {

class ActionButton;

// A failure shown in a faintly red box: the symbol, the message (wrapping), and optionally a text
// button that is disabled while its action is absent.
class ErrorPanel : public QWidget {
    Q_OBJECT
public:
    ErrorPanel(const std::optional<QString>& actionLabel, QWidget* parent = nullptr);

    void setMessage(const QString& message);
    [[nodiscard]] QString message() const;
    void setActionAvailable(bool available);
    // Null without an action label.
    [[nodiscard]] ActionButton* actionButton() const { return action_; }

signals:
    void actionTriggered();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QLabel* message_;
    ActionButton* action_ = nullptr;
};

} // namespace corvane
