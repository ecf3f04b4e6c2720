#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QPainter;
class QPainterPath;

namespace corvane {

// What lies behind glass on the sign-in body (the background and its atmosphere), blurred. The
// blur is made from a downscaled snapshot once per body size and then reused by every paint.
class FrostedBackdrop {
public:
    explicit FrostedBackdrop(QWidget* body);

    // Fills `shape` (in `onto`'s coordinates) with the blurred scene that lies behind it.
    void paint(QPainter& painter, const QWidget* onto, const QPainterPath& shape);

    static constexpr qreal sigma = 18;

private:
    const QImage& snapshot();

    QPointer<QWidget> body_;
    QImage snapshot_;
    QSize snapshotFor_;
};

} // namespace corvane
