#pragma once

#include <QPixmap>
#include <QWidget>

namespace corvane {

// A widget whose picture depends only on its size: painted once per size and device pixel ratio,
// then repainted from that pixmap, which may be shown faded, scaled about the centre and shifted
// without being painted again.
class CachedLayer : public QWidget {
    Q_OBJECT
public:
    explicit CachedLayer(QWidget* parent = nullptr);

    struct Presentation {
        qreal opacity = 1;
        qreal scale = 1;
        QPointF offset;

        friend bool operator==(const Presentation&, const Presentation&) = default;
    };

    // Takes effect at the next paint; the caller repaints what the change touches.
    void setPresentation(const Presentation& presentation) { presentation_ = presentation; }
    [[nodiscard]] const Presentation& presentation() const { return presentation_; }

protected:
    virtual void paintLayer(QPainter& painter, QSizeF size) const = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap cache_;
    Presentation presentation_;
};

} // namespace corvane
