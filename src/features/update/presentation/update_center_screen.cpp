#include "features/update/presentation/update_center_screen.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/text_styles.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/shown_guard.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/title_bar.h"
#include "features/update/models/update_texts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace corvane {
namespace {

constexpr TextStyle versionStyle{16, QFont::DemiBold};
constexpr int gapBelowVersion = 12;

QString productLine(const QString& installedVersion)
{
    return QString::fromUtf8(UpdateTexts::productPrefix) + installedVersion;
}

} // namespace

UpdateCenterScreen::UpdateCenterScreen(PackageInfoProvider packageInfo, QWidget* parent, UpdateChecks checks)
    : Screen(parent), packageInfo_(std::move(packageInfo)), installedVersion_(QString::fromUtf8(UpdateTexts::versionLoading))
{
    const ColorScheme& scheme = CorvaneTheme::dark.colorScheme;
    auto* titleBar = new TitleBar(QString::fromUtf8(UpdateTexts::centerTitle), this);
    auto* back = new IconButton(Icon::arrowBack, QString::fromUtf8(UpdateTexts::back), titleBar);
    connect(back, &IconButton::clicked, this, &UpdateCenterScreen::goBack);
    titleBar->addLeading(back);

    versionLine_ = makeLabel(productLine(installedVersion_), versionStyle.font(), scheme.onSurface, this);
    auto* platform = makeLabel(platformLine(), TextStyles::body.font(), scheme.onSurfaceVariant, this);
    auto* notice = makeLabel(noticeLine(CORVANE_APT_REPOSITORY_REGISTERED), TextStyles::body.font(),
                             scheme.onSurfaceVariant, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleBar);
    column->addStretch(1);
    column->addWidget(versionLine_, 0, Qt::AlignHCenter);
    column->addSpacing(gapBelowVersion);
    column->addWidget(platform, 0, Qt::AlignHCenter);
    column->addWidget(notice, 0, Qt::AlignHCenter);
    if (checks == UpdateChecks::turnedOff)
        column->addWidget(makeLabel(QString::fromUtf8(checksTurnedOff), TextStyles::body.font(), scheme.onSurfaceVariant,
                                    this),
                          0, Qt::AlignHCenter);
    column->addStretch(1);

    runAfterFirstFrame(*this, [this] { loadInstalledVersion(); });
}

QString UpdateCenterScreen::platformLine()
{
    return QString::fromUtf8(UpdateTexts::platformLine);
}

QString UpdateCenterScreen::noticeLine(bool aptRepositoryRegistered)
{
#ifndef Q_OS_MACOS
    if (aptRepositoryRegistered)
        return QString::fromUtf8(UpdateTexts::systemUpdatesNotice);
#else
    Q_UNUSED(aptRepositoryRegistered)
#endif
    return QString::fromUtf8(UpdateTexts::noAutomaticUpdatesNotice);
}

void UpdateCenterScreen::loadInstalledVersion()
{
    // The provider is code outside this screen; what it does may close the screen.
    const ShownGuard shown(this);
    // Also unavailable when no package information is registered: the version then reads empty.
    QString label = QString::fromUtf8(UpdateTexts::versionUnavailable);
    try {
        const PackageInfo info = packageInfo_();
        const QString version = info.version.trimmed();
        const QString buildNumber = info.buildNumber.trimmed();
        if (!version.isEmpty())
            label = buildNumber.isEmpty() ? version : version + QLatin1Char('+') + buildNumber;
    } catch (...) {
    }
    if (shown)
        setInstalledVersion(label);
}

void UpdateCenterScreen::setInstalledVersion(const QString& label)
{
    installedVersion_ = label;
    versionLine_->setText(productLine(installedVersion_));
}

void UpdateCenterScreen::goBack()
{
    if (Navigator* nav = navigator())
        nav->pop();
}

void UpdateCenterScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back || event->matches(QKeySequence::Back)) {
        goBack();
        return;
    }
    Screen::keyPressEvent(event);
}

void UpdateCenterScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), CorvaneTheme::dark.screenBackground);
}

} // namespace corvane
