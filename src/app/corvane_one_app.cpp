#include "app/corvane_one_app.h"

#include "app/away_sign_out.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/navigation/navigator.h"
#include "features/update/presentation/update_host.h"

#include <QApplication>
#include <QLocale>
#include <QVBoxLayout>

namespace corvane {

CorvaneOneApp::CorvaneOneApp(QWidget* parent) : CorvaneOneApp(Organisation::read(), parent) {}

CorvaneOneApp::CorvaneOneApp(Organisation organisation, QWidget* parent)
    : QWidget(parent),
      routes_(std::move(organisation)),
      navigator_(new Navigator(routes_)),
      updateHost_(new UpdateHost(navigator_, this, &UpdateCoordinator::production,
                                 routes_.organisation().policy().updateCheck ? UpdateChecks::allowed
                                                                             : UpdateChecks::turnedOff))
{
    QApplication::setApplicationDisplayName(QString::fromUtf8(title));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CorvaneTheme::apply(*qApp);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(updateHost_);
    navigator_->push(routes_.startScreen());
    const OrganisationPolicy& policy = routes_.organisation().policy();
    if (policy.signOutOnLock || policy.signOutAfterIdleMinutes > 0)
        awaySignOut_ = std::make_unique<AwaySignOut>(policy, *navigator_, routes_, *updateHost_);
}

CorvaneOneApp::~CorvaneOneApp() = default;

} // namespace corvane
