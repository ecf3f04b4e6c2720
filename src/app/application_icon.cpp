#include "app/application_icon.h"

#include "features/auth/presentation/brand/official_logo.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace corvane {
namespace {

class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The window's first paint is on screen once the turn that painted it has flushed it,
            // which is also when its screens start what follows their first frame; the icon comes
            // a turn later, after those.
            QTimer::singleShot(0, qApp, [] {
                QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(applicationIcon()); });
            });
            deleteLater();
        }
        return false;
    }
};

} // namespace

QIcon applicationIcon()
{
    QIcon icon = QIcon::fromTheme(QStringLiteral(CORVANE_APPLICATION_ID));
    if (!icon.isNull())
        return icon;
    // Each size drawn once here: a window manager given the large logo alone scales it itself,
    // and the window's icon property would carry a megabyte.
    const QImage logo(QString::fromUtf8(OfficialLogo::assetPath));
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(logo.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

void setApplicationIconAfterFirstPaint(QWidget& window)
{
    new IconAfterFirstPaint(window);
}

} // namespace corvane
