#pragma once

#include "demo_company.h"
#include "features/company/models/company_connection.h"
#include "support/fake_company_server.h"
#include "support/proxy_environment.h"

#include <QDir>

#include <chrono>
#include <optional>
#include <string>

class QWidget;

namespace corvane {

class CorvaneOneApp;
class DashboardScreen;
class LoginScreen;
class Screen;

namespace screenshots {

// Takes a picture of every screen of the application, each in a state reached on the demo
// company's servers, in process (TLS on loopback, reached through the proxy setting as a company
// network would be); what the demo never shows (a company server that is not configured, a
// dashboard still loading or refused) comes from answers scripted on a fake company server of its
// own. Waits for states, never for times, so that two runs of one tree give the same pixels; only
// spinners may differ.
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
    // Verified: the demo company. Failed: a remembered company whose server is not configured.
    enum class CompanyCheck { verified, failed };

    // Which of the two servers the clients made from now on reach through the proxy setting.
    void reach(const QByteArray& proxyUrl);
    // A fresh sign-in for a remembered company, once its check has ended as asked; for a
    // picture of the screen alone.
    LoginScreen* openLogin(CorvaneOneApp& root, CompanyCheck check);
    // A fresh sign-in on the demo company's servers for `connection` (none: the default company
    // API), its company verified and the company's logo shown.
    LoginScreen* openDemoLogin(CorvaneOneApp& root, const std::optional<CompanyConnection>& connection);
    // Signs in as the demo's user, as a user would; returns the screen the sign-in hands over to.
    Screen* signInAsDemoUser(CorvaneOneApp& root, LoginScreen& screen, const std::string& shot);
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
    // A fresh dashboard on the scripted company's server, for the states the demo never holds.
    DashboardScreen* openScriptedDashboard(CorvaneOneApp& root);

    void save(QWidget& widget, const QString& name) const;

    QDir folder_;
    // The motion of the sign-in pictures runs on this clock, so that every run shows the same moment.
    std::chrono::nanoseconds motionTime_{};
    demo::DemoCompany demo_;
    test::FakeCompanyServer scripted_;
    std::optional<test::ProxyEnvironment> proxy_;
};

} // namespace screenshots
} // namespace corvane
