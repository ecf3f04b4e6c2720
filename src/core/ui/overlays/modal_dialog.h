#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;
class QPainter;
class QVBoxLayout;
class QHBoxLayout;

namespace corvane {

// A modal dialog inside its host: a dimmed page over the whole host with a card centred on it,
// holding a title, a body and a row of actions. While open it keeps the keyboard focus among its
// own controls (Tab cycles through them, window shortcuts below it stay silent) and takes every
// click, so nothing beneath it can be used. Escape and the back key close it only while
// `canClose` allows; a click beside the card only while both `closesOnTapOutside` and `canClose`
// allow; a predicate not given allows. Its content may be rebuilt while it is open. It deletes
// itself once closed.
class ModalDialog : public QWidget {
    Q_OBJECT
public:
    using Predicate = std::function<bool()>;

    static constexpr int defaultMaxBodyWidth = 520;
    static constexpr int cardPadding = 24;
    // The least space kept between the card and the host's edges.
    static constexpr int hostMargin = 24;

    // Lies over the whole of `host`, hidden until opened.
    explicit ModalDialog(QWidget* host);
    ~ModalDialog() override;

    // Replaces the title, body and actions (taking them over). `defaultAction`, one of `actions`
    // or null, is what Enter presses when no button has the focus and what gets the focus on
    // opening. The title is shown as plain text.
    void setContent(const QString& title, const QColor& titleColor, QWidget* body,
                    const std::vector<QAbstractButton*>& actions, QAbstractButton* defaultAction = nullptr);
    void setCanClose(Predicate canClose) { canClose_ = std::move(canClose); }
    void setClosesOnTapOutside(Predicate closesOnTapOutside) { closesOnTapOutside_ = std::move(closesOnTapOutside); }
    void setMaxBodyWidth(int width);

    void open();
    // Closes whatever the predicates say: for the dialog's own actions.
    void close();

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QWidget* body() const { return body_; }
    // The actions shown now, in their order.
    [[nodiscard]] std::vector<QAbstractButton*> actions() const;
    // The card's place in the dialog.
    [[nodiscard]] QRect cardGeometry() const;

signals:
    // Once, when the dialog closes by any way, including going away with its host.
    void closed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tryDismiss();
    void place();
    void focusInside();
    void keepFocusInside(QWidget* now);
    void finish();

    QWidget* card_;
    QLabel* title_;
    QVBoxLayout* bodySlot_;
    QHBoxLayout* actionRow_;
    QPointer<QWidget> body_;
    std::vector<QPointer<QAbstractButton>> actions_;
    QPointer<QAbstractButton> defaultAction_;
    Predicate canClose_;
    Predicate closesOnTapOutside_;
    int maxBodyWidth_ = defaultMaxBodyWidth;
    bool open_ = false;
    QMetaObject::Connection focusWatch_;
    bool finished_ = false;
    QPointer<QWidget> focusBeforeOpening_;
};

// The look every dialog inside the window shares: `overlay` dimmed, and the rounded card at `card`.
void paintDialogOverScrim(QPainter& painter, const QRect& overlay, const QRect& card);

} // namespace corvane
