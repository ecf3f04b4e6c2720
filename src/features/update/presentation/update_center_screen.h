#pragma once

#include "core/platform/package_info.h"
#include "core/ui/navigation/screen.h"
#include "features/update/models/update_checks.h"

class QLabel;

namespace corvane {

// The installed version and what this platform offers for updates: on this platform only a
// notice, because the update feed and its installers serve another one.
class UpdateCenterScreen : public Screen {
    Q_OBJECT
public:
    // `packageInfo` reports the installed version; it may throw when it cannot be read.
    // With checks turned off it says that the organisation turned them off.
    explicit UpdateCenterScreen(PackageInfoProvider packageInfo = &PackageInfo::installed,
                                QWidget* parent = nullptr, UpdateChecks checks = UpdateChecks::allowed);

    // The installed version as shown: "Loading...", the version with its build number, or "Unavailable".
    [[nodiscard]] QString installedVersionLabel() const { return installedVersion_; }

    // The line naming this platform's build, such as "Linux preview".
    [[nodiscard]] static QString platformLine();

    // What updates this installation: on Linux, the system's software updates when the package
    // registers the publisher's apt repository; else nothing automatic.
    [[nodiscard]] static QString noticeLine(bool aptRepositoryRegistered);
    static constexpr auto checksTurnedOff = "Update checks are turned off by your organisation.";

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadInstalledVersion();
    void setInstalledVersion(const QString& label);
    void goBack();

    PackageInfoProvider packageInfo_;
    QString installedVersion_;
    QLabel* versionLine_;
};

} // namespace corvane
