#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QPainter;
class QPainterPath;

namespace corvane {

struct LoginStyle;

// What lies behind glass on the sign-in body (the background and its atmosphere), blurred. The
// blur is made from a downscaled snapshot once per body size and then reused by every paint.
class FrostedBackdrop {
public:
    FrostedBackdrop(QWidget* body, const LoginStyle& st);

    // Fills `shape` (in `onto`'s coordinates) with the blurred scene that lies behind it.
    void paint(QPainter& painter, const QWidget* onto, const QPainterPath& shape);
    // What decides the picture behind a widget: its place on the body and the body's size. A picture
    // painted for one stamp holds for as long as the stamp stays the same.
    struct Stamp {
        QPoint place;
        QSize body;

        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    [[nodiscard]] Stamp stamp(const QWidget* onto) const;

private:
    const QImage& snapshot();

    QPointer<QWidget> body_;
    const LoginStyle& st_;
    QImage snapshot_;
    QSize snapshotFor_;
};

} // namespace corvane
