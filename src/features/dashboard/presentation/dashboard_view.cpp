#include "features/dashboard/presentation/dashboard_view.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/theme_palette.h"
#include "core/ui/overlays/pull_to_refresh.h"
#include "core/ui/widgets/see_through_scroll_area.h"
#include "core/ui/widgets/window_width_watch.h"
#include "features/dashboard/presentation/dashboard_page.h"
#include "features/dashboard/presentation/dashboard_style.h"
#include "features/dashboard/presentation/dashboard_texts.h"
#include "features/dashboard/presentation/metric_card.h"
#include "features/dashboard/presentation/metric_grid.h"
#include "features/dashboard/presentation/platform_footer.h"
#include "features/dashboard/presentation/status_panel.h"
#include "features/dashboard/presentation/top_bar.h"
#include "features/dashboard/presentation/welcome_panel.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

DashboardView::DashboardView(DashboardData dashboard, const AuthUser& user, QWidget* parent)
    : QWidget(parent), page_(new DashboardPage(dashboardStyle().page, this)), topBar_(nullptr)
{
    const DashboardStyle& style = dashboardStyle();
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, CorvaneTheme::dark.screenBackground);
    setPalette(page);

    topBar_ = new TopBar(style.topBar, companyNameText(dashboard), userNameText(user), page_->column());
    connect(topBar_, &TopBar::refreshRequested, this, &DashboardView::refreshRequested);
    page_->addSection(topBar_);
    page_->addSection(new WelcomePanel(style.welcome, welcomeGreeting(user), welcomeSubtitle(dashboard, user), page_->column()));
    auto* grid = new MetricGrid(style.metricGrid, page_->column());
    for (const MetricCardText& card : metricCardTexts(dashboard, user))
        grid->addCard(new MetricCard(style.metricCard, card.title, card.value, card.glyph, grid));
    page_->addSection(grid);
    page_->addSection(new StatusPanel(style.statusPanel, style.statusItem, statusItemTexts(dashboard, user), page_->column()));
    page_->addSection(new PlatformFooter(style.footer, page_->column()));
    page_->setOuterMargins(style.page.regularMargins);

    QScrollArea* scroll = makeSeeThroughScrollArea(page_, this);
    // Tab goes only to controls, which show their focus; the page is no control of its own, and
    // page keys scroll it from anywhere on the dashboard (below).
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->verticalScrollBar()->setAccessibleName(QString::fromUtf8(DashboardWords::page));
    auto* pull = new PullToRefresh(scroll, Theme::gold);
    connect(pull, &PullToRefresh::refreshRequested, this, &DashboardView::refreshRequested);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);

    // Window-wide, but a shortcut of a hidden widget does not fire: not while another screen
    // stands above the dashboard.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &DashboardView::refreshRequested);
    }
    for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
                                    std::pair{Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, scroll,
                [bar = scroll->verticalScrollBar(), step] { bar->triggerAction(step); });
    }
    new WindowWidthWatch(this, [this](int windowWidth) { setCompact(isCompactWidth(windowWidth)); });
}

bool DashboardView::isCompactWidth(int windowWidth)
{
    return windowWidth < dashboardStyle().page.compactBelow;
}

bool DashboardView::isCompact() const
{
    return compact_;
}

void DashboardView::setCompact(bool compact)
{
    if (compact == compact_)
        return;
    compact_ = compact;
    const DashboardPageStyle& page = dashboardStyle().page;
    page_->setOuterMargins(compact ? page.compactMargins : page.regularMargins);
    topBar_->setUserNameShown(!compact);
}

} // namespace corvane
