#include "app/application_icon.h"

#include "features/auth/presentation/official_logo.h"

#include <QImage>
#include <QPixmap>

namespace corvane {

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

} // namespace corvane
