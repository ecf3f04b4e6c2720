#pragma once

#include <QPixmap>
#include <QWidget>

namespace corvane {

// A widget whose picture depends only on its size: painted once per size and device pixel ratio,
// then repainted from that pixmap.
class CachedLayer : public QWidget {
    Q_OBJECT
public:
    explicit CachedLayer(QWidget* parent = nullptr);

protected:
    virtual void paintLayer(QPainter& painter, QSizeF size) const = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap cache_;
};

} // namespace corvane
