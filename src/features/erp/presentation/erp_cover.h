#pragma once

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace corvane {

class ActionButton;
class Spinner;

// The opaque cover over the workspace: a message with the way back to the company sign-in, or,
// while the workspace is being left, a spinner alone.
class ErpCover : public QWidget {
    Q_OBJECT
public:
    explicit ErpCover(QWidget* parent = nullptr);

    void showMessage(const QString& message);
    void showLeaving();

    [[nodiscard]] QString message() const;
    [[nodiscard]] bool isShowingSpinner() const;
    [[nodiscard]] ActionButton* returnButton() const { return returnButton_; }

signals:
    void returnRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStackedLayout* pages_;
    QWidget* messagePage_;
    QLabel* message_;
    ActionButton* returnButton_;
    Spinner* spinner_;
};

} // namespace corvane
