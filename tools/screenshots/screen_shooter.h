#pragma once

#include "support/fake_company_server.h"
#include "support/proxy_environment.h"

#include <QDir>

#include <chrono>

class QWidget;

namespace corvane {

class CorvaneOneApp;
class DashboardScreen;
class LoginScreen;

namespace screenshots {

// Takes a picture of every screen of the application, each in a state reached on the fake
// company server (TLS on loopback, reached through the proxy setting as a company network
// would be). Waits for states, never for times, so that two runs of one tree give the same
// pixels; only spinners may differ.
class ScreenShooter {
public:
    // Pictures go to `folder` as <name>.png. Needs the application object and a home whose
    // web engine trusts the run's test authority.
    explicit ScreenShooter(QDir folder);
    ScreenShooter(const ScreenShooter&) = delete;
    ScreenShooter& operator=(const ScreenShooter&) = delete;

    // Throws std::runtime_error naming the picture and the state that never came.
    void shootEveryScreen();

private:
    enum class CompanyCheck { verified, failed };

    // A fresh sign-in for the remembered company, once its check has ended as asked; for a
    // picture of the screen alone.
    LoginScreen* openLogin(CorvaneOneApp& root, CompanyCheck check);
    // The sign-in screen's entrance at set moments, then its logo, button and a chip hovered.
    void shootLoginMotion(CorvaneOneApp& root);
    // Moves the pictures' clock on, frame by frame, and lets the window paint the moment it reaches.
    void advanceMotion(CorvaneOneApp& root, std::chrono::milliseconds by);
    // Signs in on a settled screen with a password the company's server refuses, until the
    // refusal shows.
    void failSignIn(CorvaneOneApp& root, LoginScreen& screen);
    // Brings a fresh sign-in screen to rest, its entrance over.
    void settleLogin(CorvaneOneApp& root, LoginScreen& screen);
    void shootWorkspace(CorvaneOneApp& root);
    void shootUpdateCenter(CorvaneOneApp& root);
    void shootDashboard(CorvaneOneApp& root);
    // A fresh dashboard signed in on the company's server, as the sign-in hands it over.
    DashboardScreen* openDashboard(CorvaneOneApp& root);

    void save(QWidget& widget, const QString& name) const;

    QDir folder_;
    // The motion of the sign-in pictures runs on this clock, so that every run shows the same moment.
    std::chrono::nanoseconds motionTime_{};
    test::FakeCompanyServer server_;
    test::ProxyEnvironment proxy_;
};

} // namespace screenshots
} // namespace corvane
