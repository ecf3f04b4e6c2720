#include "update_shooter.h"

#include "core/platform/plugin_channel.h"
#include "core/theme/corvane_theme.h"
#include "core/ui/overlays/modal_dialog.h"
#include "features/update/fake_update_services.h"
#include "features/update/presentation/update_dialog.h"
#include "features/update/presentation/update_host.h"
#include "features/update/presentation/update_result_dialog.h"
#include "features/update/services/installer/update_download_service.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPalette>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace corvane::screenshots {
namespace {

constexpr QSize windowSize{1280, 800};
constexpr int stateTimeLimitMs = 60000;
const QString downloadLabel = QStringLiteral("Download Update");

// One window with an update host over an empty page, its coordinator following `script`.
class UpdateRig {
public:
    UpdateRig(const QDir& folder, std::optional<bool> mandatory) : folder_(folder)
    {
        if (mandatory)
            script->checkResult = test::offeredUpdate(*mandatory);
        // The window, not the page, fills the background: a page that paints all of itself would
        // cover the host, which starts its check only once it is painted.
        auto* page = new QWidget;
        QPalette palette = window_.palette();
        palette.setColor(QPalette::Window, CorvaneTheme::dark.screenBackground);
        window_.setPalette(palette);
        auto* column = new QVBoxLayout(&window_);
        column->setContentsMargins(0, 0, 0, 0);
        host = new UpdateHost(page, &window_, [shared = script] { return test::scriptedCoordinator(shared); });
        column->addWidget(host);
        window_.resize(windowSize);
        window_.show();
        waitFor("the check", [this] {
            return script->checks == 1 && host->currentState().status != UpdateStatus::checking;
        });
    }

    void press(ModalDialog* dialog, const QString& label)
    {
        if (!dialog)
            throw std::runtime_error("update: no dialog to press " + label.toStdString() + " in");
        for (QAbstractButton* action : dialog->actions()) {
            if (action->text() == label) {
                action->click();
                return;
            }
        }
        throw std::runtime_error("update: no button " + label.toStdString());
    }

    void waitFor(const std::string& state, const std::function<bool()>& condition)
    {
        if (!QTest::qWaitFor(condition, stateTimeLimitMs))
            throw std::runtime_error("update: " + state + " never came");
        QCoreApplication::processEvents();
    }

    void save(const QString& name)
    {
        QCoreApplication::processEvents();
        const QString path = folder_.filePath(name + QStringLiteral(".png"));
        if (!window_.grab().save(path))
            throw std::runtime_error(QStringLiteral("%1: cannot write %2").arg(name, path).toStdString());
    }

    std::shared_ptr<test::UpdateScript> script = std::make_shared<test::UpdateScript>();
    UpdateHost* host = nullptr;

private:
    QDir folder_;
    QWidget window_;
};

constexpr auto downloadFailure = "The installer could not be downloaded. Check your connection and try again.";

} // namespace

int showUpdateDialog()
{
    // As the program's package plug-in publishes it: the check compares the offer with it.
    PluginChannel::publish(PluginChannel::packageInfo, "version", QStringLiteral(CORVANE_APP_VERSION));
    PluginChannel::publish(PluginChannel::packageInfo, "buildNumber", QStringLiteral(CORVANE_BUILD_NUMBER));
    UpdateRig rig(QDir(), false);
    return QCoreApplication::exec();
}

void shootUpdateDialogs(const QDir& folder)
{
    {
        UpdateRig rig(folder, false);
        rig.save(QStringLiteral("update_dialog_optional"));
    }
    {
        UpdateRig rig(folder, true);
        rig.save(QStringLiteral("update_dialog_mandatory"));
    }
    {
        UpdateRig rig(folder, true);
        rig.script->download.gate.shut();
        rig.press(rig.host->updateDialog(), downloadLabel);
        rig.waitFor("the download under way", [&] { return rig.script->download.gate.isHolding(); });
        rig.save(QStringLiteral("update_dialog_busy"));
        rig.script->download.gate.open();
    }
    {
        UpdateRig rig(folder, true);
        rig.script->download.failure = std::make_exception_ptr(UpdateDownloadException(downloadFailure));
        rig.press(rig.host->updateDialog(), downloadLabel);
        rig.waitFor("the failed download", [&] { return rig.host->currentState().status == UpdateStatus::failed; });
        rig.save(QStringLiteral("update_dialog_failed"));
    }
    {
        UpdateRig rig(folder, true);
        rig.press(rig.host->updateDialog(), downloadLabel);
        rig.waitFor("the verified installer",
                    [&] { return rig.host->currentState().status == UpdateStatus::readyToInstall; });
        rig.save(QStringLiteral("update_dialog_ready"));
    }
    {
        UpdateRig rig(folder, false);
        rig.script->download.gate.shut();
        rig.press(rig.host->updateDialog(), downloadLabel);
        rig.waitFor("the progress panel", [&] { return rig.script->download.gate.isHolding(); });
        rig.save(QStringLiteral("update_progress_panel"));
        rig.script->download.gate.open();
        rig.waitFor("the result dialog", [&] { return rig.host->resultDialog() != nullptr; });
        rig.save(QStringLiteral("update_result_ready"));
        rig.script->launch.gate.shut();
        rig.press(rig.host->resultDialog(), QStringLiteral("Install & Restart"));
        rig.waitFor("the installation under way", [&] { return rig.script->launch.gate.isHolding(); });
        rig.save(QStringLiteral("update_result_installing"));
        rig.script->launch.gate.open();
        rig.waitFor("the launched installer",
                    [&] { return rig.host->currentState().status == UpdateStatus::installerLaunched; });
        rig.save(QStringLiteral("update_result_launched"));
    }
    {
        UpdateRig rig(folder, false);
        rig.script->download.failure = std::make_exception_ptr(UpdateDownloadException(downloadFailure));
        rig.press(rig.host->updateDialog(), downloadLabel);
        rig.waitFor("the result dialog", [&] { return rig.host->resultDialog() != nullptr; });
        rig.save(QStringLiteral("update_result_failed"));
    }
}

} // namespace corvane::screenshots
