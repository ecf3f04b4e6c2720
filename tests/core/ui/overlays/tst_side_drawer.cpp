#include "core/ui/animation/animation_driver.h"
#include "core/ui/overlays/side_drawer.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <utility>

using corvane::AnimationDriver;
using corvane::SideDrawer;
using namespace std::chrono_literals;

namespace {

// A panel content with one control, so that the drawer has somewhere to put the focus.
QWidget* panelContent(const QString& name)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* button = new QPushButton(name, content);
    button->setAccessibleName(name);
    column->addWidget(button);
    column->addStretch(1);
    return content;
}

} // namespace

// Every case runs in a window whose animations read a clock the test moves.
class TestSideDrawer : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window_;
    QPushButton* opener_ = nullptr;
    SideDrawer* drawer_ = nullptr;
    std::chrono::nanoseconds now_{};

    void advanceTo(std::chrono::milliseconds time)
    {
        now_ = time;
        AnimationDriver::of(window_.get()).tick();
    }

private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(800, 600);
        opener_ = new QPushButton(QStringLiteral("menu"), window_.get());
        drawer_ = new SideDrawer(QStringLiteral("Navigation menu"), window_.get());
        now_ = 0ms;
        AnimationDriver::of(window_.get()).setClock([this] { return now_; });
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        opener_->setFocus();
    }

    void cleanup() { window_.reset(); }

    void thePanelSlidesInEasingOut()
    {
        drawer_->open(panelContent(QStringLiteral("first")));
        QVERIFY(drawer_->isOpen());
        QCOMPARE(drawer_->geometry(), window_->rect());
        const int width = drawer_->panelGeometry().width();
        QCOMPARE(width, SideDrawer::maxPanelWidth);
        QCOMPARE(drawer_->panelGeometry().x(), -width);

        // Past half the way at half the time, then in place at the end of the slide.
        advanceTo(125ms);
        QVERIFY(drawer_->panelGeometry().x() > -width / 2);
        QVERIFY(drawer_->panelGeometry().x() < 0);
        advanceTo(250ms);
        QCOMPARE(drawer_->panelGeometry().x(), 0);
        QVERIFY(!AnimationDriver::of(window_.get()).isTicking());
    }

    void thePanelLeavesAStripOfANarrowHost_data()
    {
        QTest::addColumn<int>("hostWidth");
        QTest::addColumn<int>("panelWidth");
        QTest::newRow("wide") << 800 << 304;
        QTest::newRow("just wide enough") << 360 << 304;
        QTest::newRow("narrow") << 300 << 244;
    }

    void thePanelLeavesAStripOfANarrowHost()
    {
        QFETCH(int, hostWidth);
        QFETCH(int, panelWidth);
        drawer_->open(panelContent(QStringLiteral("first")));
        advanceTo(1s);
        window_->resize(hostWidth, 600);
        QTRY_COMPARE(drawer_->width(), hostWidth);
        QCOMPARE(drawer_->panelGeometry(), QRect(0, 0, panelWidth, 600));
    }

    void itClosesAndHandsTheFocusBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("escape") << "escape";
        QTest::newRow("click beside the panel") << "click";
        QTest::newRow("asked") << "close";
    }

    void itClosesAndHandsTheFocusBack()
    {
        QFETCH(QString, how);
        QSignalSpy closed(drawer_, &SideDrawer::closed);
        drawer_->open(panelContent(QStringLiteral("first")));
        const QPointer<QWidget> content = drawer_->content();
        advanceTo(1s);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("first"));

        // A press on the panel's own ground is no press beside it.
        QTest::mouseClick(drawer_, Qt::LeftButton, {}, QPoint(10, drawer_->height() - 10));
        QVERIFY(drawer_->isOpen());

        if (how == QLatin1String("escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (how == QLatin1String("click"))
            QTest::mouseClick(drawer_, Qt::LeftButton, {}, QPoint(drawer_->width() - 20, 20));
        else
            drawer_->close();
        QVERIFY(!drawer_->isOpen());
        QCOMPARE(QApplication::focusWidget(), opener_);
        QCOMPARE(closed.count(), 0);

        advanceTo(1s + 125ms);
        QVERIFY(drawer_->isVisible());
        advanceTo(1s + 250ms);
        QVERIFY(!drawer_->isVisible());
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!content);
    }

    // While open, Tab and Shift+Tab go round the panel's controls and never into the page beneath
    // (its menu button comes before them in the window's tab order); a screen reader reads the
    // drawer as a dialog with its name.
    void tabGoesRoundThePanelOnly()
    {
        QWidget* content = panelContent(QStringLiteral("first"));
        auto* second = new QPushButton(QStringLiteral("second"), content);
        second->setAccessibleName(QStringLiteral("second"));
        content->layout()->addWidget(second);
        drawer_->open(content);
        advanceTo(1s);
        const auto focused = [] { return QApplication::focusWidget()->accessibleName(); };
        QCOMPARE(focused(), QStringLiteral("first"));
        for (const auto& [key, expected] : {std::pair{Qt::Key_Tab, "second"}, std::pair{Qt::Key_Tab, "first"},
                                            std::pair{Qt::Key_Backtab, "second"}, std::pair{Qt::Key_Backtab, "first"}}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(focused(), QString::fromUtf8(expected));
        }
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(drawer_);
        QCOMPARE(node->role(), QAccessible::Dialog);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Navigation menu"));
    }

    void reopeningReplacesTheContent()
    {
        drawer_->open(panelContent(QStringLiteral("first")));
        const QPointer<QWidget> first = drawer_->content();
        advanceTo(100ms);
        drawer_->close();
        advanceTo(150ms);
        // Opened again while sliding out: it turns back from where it is, with the new content.
        const int x = drawer_->panelGeometry().x();
        drawer_->open(panelContent(QStringLiteral("second")));
        QCOMPARE(drawer_->panelGeometry().x(), x);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("second"));
        QTRY_VERIFY(!first);
        advanceTo(1s);
        QCOMPARE(drawer_->panelGeometry().x(), 0);
        QVERIFY(drawer_->isVisible());
        // The focus still goes back to where it was before the first opening.
        drawer_->close();
        QCOMPARE(QApplication::focusWidget(), opener_);
    }
};

QTEST_MAIN(TestSideDrawer)
#include "tst_side_drawer.moc"
