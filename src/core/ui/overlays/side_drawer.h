#pragma once

#include <QPointer>
#include <QWidget>

#include <chrono>

namespace corvane {

class AnimationController;

// A panel that slides in from the left edge of its host over a dimmed page. It closes on
// Escape, on a click on the dimmed page, or when asked. While open it holds the keyboard focus
// (Tab goes round its own controls, not into the page beneath) and reads as a dialog named
// `accessibleName`; on closing it hands the focus back to the widget that had it before.
class SideDrawer : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds slideDuration{250};
    static constexpr int maxPanelWidth = 304;
    // The strip of page that stays visible beside the panel on a narrow host.
    static constexpr int pageMargin = 56;

    // Lies over the whole of `host`, hidden until opened.
    SideDrawer(const QString& accessibleName, QWidget* host);

    // Shows `content` in the panel (taking it over; the content of an earlier opening goes).
    void open(QWidget* content);
    void close();

    // From open() until close(), while the panel may still be sliding.
    [[nodiscard]] bool isOpen() const { return open_; }
    // What the panel shows, until it has slid out.
    [[nodiscard]] QWidget* content() const { return content_; }
    // The panel's place in the drawer at this moment of the slide.
    [[nodiscard]] QRect panelGeometry() const;

signals:
    // Once the panel has slid out completely.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void slideTo(double target);
    void step();
    void place();
    [[nodiscard]] int panelWidth() const;

    QWidget* panel_;
    QPointer<QWidget> content_;
    AnimationController* slide_;
    bool open_ = false;
    // How far the panel is in, 0 out of sight, 1 fully in; the slide moves from `from_` to `to_`.
    double shown_ = 0;
    double from_ = 0;
    double to_ = 0;
    QPointer<QWidget> focusBeforeOpening_;
};

} // namespace corvane
