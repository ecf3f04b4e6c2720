#include "core/ui/overlays/pull_to_refresh.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/shrink_to_fit_label.h"
#include "core/ui/widgets/wrapping_label.h"
#include "features/dashboard/presentation/dashboard_view.h"
#include "features/dashboard/presentation/metric_card.h"
#include "features/dashboard/presentation/metric_grid.h"
#include "features/dashboard/presentation/top_bar.h"
#include "features/dashboard/presentation/welcome_panel.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

using namespace corvane;
using nlohmann::json;

Q_DECLARE_METATYPE(QList<MetricCellSpan>)

namespace {

const char* const sampleAnswer = R"({
    "company": {"name": "Acme", "currency": "AFN"},
    "sales": 1234567.5, "profit": 2500, "purchases": 900, "forecast": 1500000,
    "customers": 1500, "products": 42, "warehouses": 3})";

DashboardView* makeView(QWidget* parent = nullptr, const char* user = R"({"username": "sam", "roles": ["Auditor"]})",
                        const char* answer = sampleAnswer)
{
    return new DashboardView(DashboardData::fromJson(json::parse(answer)), AuthUser::fromJson(json::parse(user)),
                             parent);
}

// Whether the top bar shows the user's name.
bool topBarShowsUserName(const DashboardView& view)
{
    const auto* bar = view.findChild<TopBar*>();
    for (const QLabel* label : bar->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("sam"))
            return label->isVisible();
    return false;
}

QScrollArea* scrollAreaOf(const DashboardView& view)
{
    return view.findChild<QScrollArea*>();
}

// A wheel event as a mouse wheel (angle only) or a touchpad (pixels) sends it. Sent by hand, it
// reaches only its receiver: the scroll area's viewport, where it would arrive from the page.
void sendWheel(QWidget* target, int upward, quint64 timestamp, bool touchpad = false,
               Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    const QPointF at = target->rect().center();
    const QPoint pixels = touchpad ? QPoint(0, upward) : QPoint();
    QWheelEvent wheel(at, target->mapToGlobal(at), pixels, QPoint(0, upward), Qt::NoButton, Qt::NoModifier, phase,
                      false);
    wheel.setTimestamp(timestamp);
    QApplication::sendEvent(target, &wheel);
}

void dragDown(QWidget* target, int distance)
{
    const QPoint start = target->rect().center();
    QTest::mousePress(target, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(target, start + QPoint(0, distance * step / 4));
    QTest::mouseRelease(target, Qt::LeftButton, {}, start + QPoint(0, distance));
}

} // namespace

class TestDashboardView : public QObject {
    Q_OBJECT
private slots:
    void gridFillsItsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("cardWidth");
        QTest::addColumn<QList<MetricCellSpan>>("spans");
        QTest::newRow("1180: four") << 1180 << 4 << 283.0
                                    << QList<MetricCellSpan>{{0, 283}, {299, 283}, {598, 283}, {897, 283}};
        QTest::newRow("1179: two") << 1179 << 2 << 581.5 << QList<MetricCellSpan>{{0, 582}, {598, 581}};
        QTest::newRow("720: two") << 720 << 2 << 352.0 << QList<MetricCellSpan>{{0, 352}, {368, 352}};
        QTest::newRow("719: one") << 719 << 1 << 719.0 << QList<MetricCellSpan>{{0, 719}};
        QTest::newRow("1163: a half pixel each") << 1163 << 2 << 573.5 << QList<MetricCellSpan>{{0, 574}, {590, 573}};
        QTest::newRow("1182: quarters") << 1182 << 4 << 283.5
                                        << QList<MetricCellSpan>{{0, 284}, {300, 283}, {599, 284}, {899, 283}};
    }

    void gridFillsItsWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(double, cardWidth);
        QFETCH(QList<MetricCellSpan>, spans);
        const MetricGridStyle& style = dashboardStyle().metricGrid;
        const int cardHeight = dashboardStyle().metricCard.minimumHeight;
        QCOMPARE(metricGridColumns(style, width), columns);
        QCOMPARE(metricCardWidth(style, width, columns), cardWidth);
        const std::vector<MetricCellSpan> computed = metricCellSpans(style, width, columns);
        QCOMPARE(QList<MetricCellSpan>(computed.begin(), computed.end()), spans);
        for (const MetricCellSpan& span : spans)
            QVERIFY(std::abs(span.width - cardWidth) <= 1.0);

        // The grid places eight cards by those spans, rows 16 pixels apart.
        MetricGrid grid(style);
        for (int index = 0; index < 8; ++index) {
            auto* card = new QWidget;
            card->setMinimumHeight(cardHeight);
            grid.addCard(card);
        }
        const int rows = 8 / columns;
        QCOMPARE(grid.heightForWidth(width), rows * cardHeight + (rows - 1) * 16);
        grid.resize(width, grid.heightForWidth(width));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QList<QWidget*> cards = grid.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int index = 0; index < cards.size(); ++index) {
            const MetricCellSpan& span = spans[index % columns];
            QCOMPARE(cards[index]->geometry(),
                     QRect(span.left, (index / columns) * (cardHeight + 16), span.width, cardHeight));
        }
    }

    void compactByWindowWidth_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("besideView");
        QTest::addColumn<bool>("compact");
        QTest::newRow("759") << 759 << 0 << true;
        QTest::newRow("760") << 760 << 0 << false;
        // The window decides, not the view: a sidebar beside it leaves the view narrower.
        QTest::newRow("760 with a sidebar") << 760 << 300 << false;
        QTest::newRow("1200 with a sidebar") << 1200 << 500 << false;
    }

    void compactByWindowWidth()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, besideView);
        QFETCH(bool, compact);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* sidebar = new QWidget(&window);
        sidebar->setFixedWidth(besideView);
        row->addWidget(sidebar);
        DashboardView* view = makeView(&window);
        row->addWidget(view);
        // Starting on the other side of the line, the view follows the window across it.
        window.resize(compact ? 1000 : 600, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(view->isCompact(), !compact);
        window.resize(windowWidth, 700);
        QCOMPARE(DashboardView::isCompactWidth(windowWidth), compact);
        QCOMPARE(view->isCompact(), compact);
        QCOMPARE(topBarShowsUserName(*view), !compact);
    }

    void welcomeBadgeBesideOrBelow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<bool>("beside");
        QTest::newRow("wide") << 1400 << "Welcome, sam" << true;
        QTest::newRow("narrow") << 420 << "Welcome, sam" << false;
        // The texts stop at 700 pixels and wrap; the badge still fits beside them.
        QTest::newRow("wide, long name") << 1400 << QString("Welcome, ") + QString("konstantinopoulou ").repeated(6)
                                         << true;
    }

    void welcomeBadgeBesideOrBelow()
    {
        QFETCH(int, width);
        QFETCH(QString, greeting);
        QFETCH(bool, beside);
        WelcomePanel panel(dashboardStyle().welcome, greeting, QStringLiteral("Acme  |  Auditor"));
        panel.resize(width, panel.heightForWidth(width));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.isBadgeBeside(), beside);
        const auto areaOf = [&panel](const QWidget* widget) {
            return QRect(widget->mapTo(&panel, QPoint()), widget->size());
        };
        QRect texts;
        for (const WrappingLabel* line : panel.findChildren<WrappingLabel*>())
            texts |= areaOf(line);
        QRect badge;
        for (const QLabel* label : panel.findChildren<QLabel*>())
            if (label->text() == QStringLiteral("SECURE SESSION"))
                badge = areaOf(label->parentWidget());
        QVERIFY(texts.width() <= dashboardStyle().welcome.widestText);
        QVERIFY(!texts.intersects(badge));
        QVERIFY(panel.rect().contains(badge));
        QVERIFY(panel.rect().contains(texts));
    }

    void longValueShrinksToFit_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("short") << "42" << false;
        QTest::newRow("too long") << "123,456,789,012,345,678.90 AFN" << true;
    }

    void longValueShrinksToFit()
    {
        QFETCH(QString, value);
        QFETCH(bool, shrinks);
        MetricCard card(dashboardStyle().metricCard, QStringLiteral("Sales"), value, Glyph{Icon::trendingUp});
        card.resize(260, card.sizeHint().height());
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QVERIFY(card.height() >= dashboardStyle().metricCard.minimumHeight);
        const ShrinkToFitLabel* label = card.valueLabel();
        QCOMPARE(label->text(), value);
        const qreal natural = label->fontMetrics().horizontalAdvance(value);
        QCOMPARE(label->textScale() < 1.0, shrinks);
        // Drawn whole, within the card's room for it.
        QVERIFY(natural * label->textScale() <= label->contentsRect().width());
        QVERIFY(label->geometry().right() < card.width());
        QCOMPARE(card.accessibleName(), QStringLiteral("Sales: ") + value);
    }

    void refreshes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("refresh button") << "button" << 1;
        QTest::newRow("Enter on the focused refresh button") << "enter" << 1;
        QTest::newRow("drag past the threshold") << "drag 100" << 1;
        QTest::newRow("drag short of the threshold") << "drag 60" << 0;
        QTest::newRow("drag that begins below the top") << "scrolled drag 100" << 0;
        QTest::newRow("wheel: two notches at the top") << "wheel at top" << 1;
        QTest::newRow("wheel: one notch at the top") << "notch at top" << 0;
        QTest::newRow("touchpad: 120 px gathered at the top") << "touchpad at top" << 1;
        QTest::newRow("wheel: one notch reaching the top") << "notch to top" << 0;
        QTest::newRow("wheel: a stream reaching the top goes on") << "stream to top" << 0;
        QTest::newRow("wheel: a pause, then over the top") << "stream, pause, over" << 1;
        QTest::newRow("wheel: a downward scroll forgets") << "up, down, up" << 0;
        QTest::newRow("wheel: a pause forgets") << "up, pause, up" << 0;
        QTest::newRow("touchpad momentum") << "momentum at top" << 0;
        QTest::newRow("F5") << "F5" << 1;
        QTest::newRow("Ctrl+R") << "Ctrl+R" << 1;
        QTest::newRow("F5 with another screen above") << "F5 covered" << 0;
    }

    void refreshes()
    {
        QFETCH(QString, action);
        QFETCH(int, refreshes);
        QStackedWidget window;
        DashboardView* view = makeView();
        window.addWidget(view);
        auto* above = new QWidget;
        window.addWidget(above);
        window.resize(1000, 700);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QScrollArea* scroll = scrollAreaOf(*view);
        QScrollBar* bar = scroll->verticalScrollBar();
        QVERIFY(bar->maximum() > 100);
        QWidget* card = view->findChild<MetricCard*>();
        QWidget* viewport = scroll->viewport();
        auto* refreshButton = view->findChild<TopBar*>()->refreshButton();
        QSignalSpy refreshed(view, &DashboardView::refreshRequested);

        const quint64 start = 10'000;
        const quint64 pause = PullToRefresh::gatherPause.count() + 1;
        if (action == "button") {
            QTest::mouseClick(refreshButton, Qt::LeftButton);
        } else if (action == "enter") {
            refreshButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(refreshButton, Qt::Key_Return);
            QTRY_COMPARE(refreshed.count(), 1);
        } else if (action.startsWith("drag")) {
            dragDown(card, action.section(' ', 1).toInt());
        } else if (action == "scrolled drag 100") {
            bar->setValue(40);
            dragDown(card, 100);
        } else if (action == "wheel at top") {
            sendWheel(viewport, 120, start);
            sendWheel(viewport, 120, start + 20);
        } else if (action == "notch at top") {
            sendWheel(viewport, 120, start);
        } else if (action == "touchpad at top") {
            for (int step = 0; step < 3; ++step)
                sendWheel(viewport, 40, start + step * 20, true);
        } else if (action == "notch to top") {
            bar->setValue(40);
            sendWheel(viewport, 120, start);
            QCOMPARE(bar->value(), 0);
        } else if (action == "stream to top" || action == "stream, pause, over") {
            bar->setValue(40);
            for (int step = 0; step < 4; ++step)
                sendWheel(viewport, 120, start + step * 50);
            QCOMPARE(bar->value(), 0);
            if (action == "stream, pause, over") {
                sendWheel(viewport, 120, start + 150 + pause);
                sendWheel(viewport, 120, start + 170 + pause);
            }
        } else if (action == "up, down, up") {
            // 80 pixels each: together they would reload.
            sendWheel(viewport, 160, start);
            sendWheel(viewport, -1, start + 20);
            bar->setValue(0);
            sendWheel(viewport, 160, start + 40);
        } else if (action == "up, pause, up") {
            sendWheel(viewport, 160, start);
            sendWheel(viewport, 160, start + pause);
        } else if (action == "momentum at top") {
            sendWheel(viewport, 100, start, true, Qt::ScrollMomentum);
            sendWheel(viewport, 100, start + 20, true, Qt::ScrollMomentum);
        } else if (action == "F5") {
            QTest::keyClick(&window, Qt::Key_F5);
        } else if (action == "Ctrl+R") {
            QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        } else if (action == "F5 covered") {
            window.setCurrentWidget(above);
            QTest::keyClick(&window, Qt::Key_F5);
            QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        } else {
            QFAIL("unknown action");
        }
        QCOMPARE(refreshed.count(), refreshes);
    }

    void pullIndicatorGrowsWithThePull()
    {
        std::unique_ptr<DashboardView> view(makeView());
        view->resize(1000, 700);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto* pull = scrollAreaOf(*view)->findChild<PullToRefresh*>();
        QWidget* card = view->findChild<MetricCard*>();
        const QPoint start = card->rect().center();
        QTest::mousePress(card, Qt::LeftButton, {}, start);
        QList<qreal> seen;
        for (int distance : {20, 40, 80, 120}) {
            QTest::mouseMove(card, start + QPoint(0, distance));
            seen << pull->progress();
        }
        QCOMPARE(seen, (QList<qreal>{0.25, 0.5, 1.0, 1.0}));
        QTest::mouseRelease(card, Qt::LeftButton, {}, start + QPoint(0, 120));
        QCOMPARE(pull->progress(), 0.0);
    }

    void keyboardAndScreenReaders()
    {
        std::unique_ptr<DashboardView> view(makeView());
        view->resize(1000, 700);
        view->show();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        IconButton* refreshButton = view->findChild<TopBar*>()->refreshButton();
        QCOMPARE(refreshButton->accessibleName(), QStringLiteral("Refresh dashboard"));
        QCOMPARE(refreshButton->toolTip(), QStringLiteral("Refresh dashboard"));
        QVERIFY(refreshButton->isEnabled());
        QTest::keyClick(view.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), refreshButton);
        // The page still scrolls from the keyboard.
        const QScrollBar* bar = scrollAreaOf(*view)->verticalScrollBar();
        QTest::keyClick(refreshButton, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);

        QStringList cards;
        for (const MetricCard* card : view->findChildren<MetricCard*>())
            cards << card->accessibleName();
        QCOMPARE(cards, (QStringList{"Customers: 1500", "Products: 42", "Sales: 1,234,567.50 AFN",
                                     "Operational Profit: 2,500.00 AFN", "Purchases: 900.00 AFN",
                                     "Sales Forecast: 1,500,000.00 AFN", "Warehouses: 3", "Security: Protected"}));
        QStringList facts;
        for (QWidget* widget : view->findChildren<QWidget*>())
            if (widget->accessibleName().startsWith("Signed in as") || widget->accessibleName() == "API: Connected")
                facts << widget->accessibleName();
        QCOMPARE(facts, (QStringList{"Signed in as: sam", "API: Connected"}));
    }

    void serverTextsArePlainText()
    {
        std::unique_ptr<DashboardView> view(makeView(nullptr, R"({"username": "<b>x</b>", "roles": ["<i>r</i>"]})",
                                                     R"({"company": {"name": "<u>Acme</u>"}})"));
        view->resize(1000, 700);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QStringList shown;
        for (const QLabel* label : view->findChildren<QLabel*>()) {
            if (!label->text().contains('<'))
                continue;
            QCOMPARE(label->textFormat(), Qt::PlainText);
            shown << label->text();
        }
        for (const QString& text : QStringList{"<b>x</b>", "Welcome, <b>x</b>", "<u>Acme</u>", "<u>Acme</u>  |  <i>r</i>"})
            QVERIFY2(shown.contains(text), qPrintable(text));
        // What is drawn is the text itself, angle brackets and all.
        for (const ElidedLabel* label : view->findChildren<ElidedLabel*>())
            if (label->text() == "<b>x</b>" && label->isVisible())
                QCOMPARE(label->shownText(), QStringLiteral("<b>x</b>"));
    }

    void serverTextsAreCutForDisplay_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("20,000 characters") << 20'000;
        QTest::newRow("200,000 characters") << 200'000;
    }

    // Every text of the server shows its first 300 characters and an ellipsis; a card's amount
    // keeps the cut currency whole and shrinks to fit.
    void serverTextsAreCutForDisplay()
    {
        QFETCH(int, length);
        const auto text = [length](char letter) { return std::string(std::size_t(length), letter); };
        const auto shown = [](char letter) { return QString(300, QLatin1Char(letter)) + QStringLiteral("…"); };
        const json user = {{"username", text('u')}, {"roles", {text('r'), "Auditor"}}};
        const json answer = {{"company", {{"name", text('n')}, {"currency", text('c')}}}, {"sales", 12}};
        DashboardView view(DashboardData::fromJson(answer), AuthUser::fromJson(user));
        view.resize(1440, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QStringList texts;
        for (const QLabel* label : view.findChildren<QLabel*>())
            texts << label->text();
        const QString company = shown('n');
        for (const QString& expected : {company, shown('u'), QStringLiteral("Welcome, ") + shown('u'),
                                        company + QStringLiteral("  |  ") + shown('r') + QStringLiteral("  |  Auditor"),
                                        QStringLiteral("12.00 ") + shown('c')})
            QVERIFY2(texts.contains(expected), qPrintable(expected.left(40)));
        const qsizetype longest = std::ranges::max(texts, {}, &QString::size).size();
        QCOMPARE(longest, (company + QStringLiteral("  |  ") + shown('r') + QStringLiteral("  |  Auditor")).size());

        const auto cards = view.findChildren<MetricCard*>();
        const auto sales = std::ranges::find_if(cards, [](const MetricCard* card) {
            return card->accessibleName().startsWith(QStringLiteral("Sales: "));
        });
        QVERIFY(sales != cards.end());
        const ShrinkToFitLabel* value = (*sales)->valueLabel();
        QCOMPARE(value->text(), QStringLiteral("12.00 ") + shown('c'));
        QVERIFY(value->textScale() < 1.0);
        QVERIFY(value->fontMetrics().horizontalAdvance(value->text()) * value->textScale()
                <= value->contentsRect().width());
    }
};

QTEST_MAIN(TestDashboardView)
#include "tst_dashboard_view.moc"
