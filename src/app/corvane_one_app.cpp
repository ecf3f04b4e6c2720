#include "app/corvane_one_app.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/navigator.h"
#include "features/update/presentation/update_host.h"

#include <QApplication>
#include <QLocale>
#include <QVBoxLayout>

namespace corvane {

CorvaneOneApp::CorvaneOneApp(QWidget* parent)
    : QWidget(parent), navigator_(new Navigator(routes_)), updateHost_(new UpdateHost(navigator_, this))
{
    QApplication::setApplicationDisplayName(QString::fromUtf8(title));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CorvaneTheme::apply(*qApp);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(updateHost_);
    navigator_->push(routes_.startScreen());
}

} // namespace corvane
