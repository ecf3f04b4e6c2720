/*
 * Plays named steps against a sign-in button and compares its hover, scale, fill, glow and shimmer
 * with values for set moments. run turns a word into a status change or a pointer event, and
 * advance moves now_ on and ticks the window's driver, so the clock stands still until a test
 * moves it. Steps without an advance between them happen at the same instant. Rules that concern
 * painting are checked by grabbing the button or by a PaintRecorder, which must be made after
 * pending repaints have been flushed.
 */
#include "core/theme/theme_palette.h"
#include "core/ui/animation/animation_curve.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/effects/motion_effect.h"
#include "features/auth/presentation/card/premium_sign_in_button.h"
#include "features/auth/presentation/login_style.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// With these sizes the band is 72 wide, which leaves halfFreeWidth at (400 - 72) / 2 = 164.
constexpr int buttonWidth = 400;
constexpr int buttonHeight = 58;
// The band's box is 0.18 W wide; its left edge runs over (W - 0.18 W) / 2 * (1 + x).
constexpr qreal halfFreeWidth = (buttonWidth - 0.18 * buttonWidth) / 2;

// Collects what every widget repaints while it lives, in its window's coordinates.
class PaintRecorder : public QObject {
public:
    // Installed on the application, the filter sees the events of other widgets as well as those
    // of the button.
    PaintRecorder() { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A paint region is in the painted widget's own coordinates; moving it by the widget's
        // place in the window lets regions of different widgets be added up.
        if (widget && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(widget->window(), QPoint()));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The button sits in a shown window whose animation driver reads a clock the test moves.
class TestSignInButton : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(buttonWidth + 80, buttonHeight + 80);
        now_ = 0ms;
        // Set before the button is made, so its animations start at 0 on this clock.
        driver().setClock([this] { return std::chrono::nanoseconds(now_); });
        button_ = new PremiumSignInButton(loginStyle(false).card.button, window_.get());
        button_->setGeometry(40, 40, buttonWidth, buttonHeight);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }

    void hoverCountsOnlyEntriesWhileActive_data()
    {
        // run plays the words in order, with no time passing between them.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("hovered");

        QTest::newRow("entry while active") << QStringList{"active", "enter"} << true;
        QTest::newRow("entry while verifying") << QStringList{"verifying", "enter"} << false;
        QTest::newRow("entry while disabled") << QStringList{"disabled", "enter"} << false;
        // Becoming active does not count a pointer that is already there; it takes a fresh enter,
        // as the next row shows.
        QTest::newRow("turning active under the pointer")
            << QStringList{"verifying", "enter", "active"} << false;
        QTest::newRow("a new entry after turning active")
            << QStringList{"verifying", "enter", "active", "leave", "enter"} << true;
        QTest::newRow("signing in keeps it") << QStringList{"active", "enter", "signing in"} << true;
        QTest::newRow("leave while signing in clears it")
            << QStringList{"active", "enter", "signing in", "leave"} << false;
        QTest::newRow("leave while disabled clears it")
            << QStringList{"active", "enter", "disabled", "leave"} << false;
    }

    void hoverCountsOnlyEntriesWhileActive()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, hovered);

        for (const QString& step : steps)
            run(step);
        QCOMPARE(button_->isHovered(), hovered);
    }

    void clickWhileHoveredKeepsTheScaleUntilLeave()
    {
        run("active");
        // Lets the 220 ms fade of the fill finish; the 180 ms after the enter do the same for the
        // hover scale.
        advance(220ms);
        run("enter");
        advance(180ms);
        QSignalSpy clicked(button_, &PremiumSignInButton::clicked);
        QTest::mouseClick(button_, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        // Glow and shimmer go with the active state while the scale goes with hover, so the glow
        // drops to 0 and the band disappears, but the scale stays at 1.012.
        run("signing in");
        advance(220ms);
        QVERIFY(button_->isHovered());
        QCOMPARE(button_->scale(), 1.012);
        QCOMPARE(motionOf(button_).scale, 1.012);
        QCOMPARE(button_->glowStrength(), 0.0);
        QCOMPARE(button_->glow().color.alpha(), 0);
        QVERIFY(!button_->shimmerBand());

        run("leave");
        advance(180ms);
        QCOMPARE(button_->scale(), 1.0);
        // At rest the button paints without any effect.
        QVERIFY(!button_->graphicsEffect());
    }

    void scaleGlidesWithHover_data()
    {
        QTest::addColumn<bool>("entering");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<qreal>("scale");

        // Leaving runs the same curve from the top: after 90 of 180 ms the scale has lost as much
        // as entering had gained by then.
        const qreal halfway = 0.012 * Curves::easeOut(0.5);
        QTest::newRow("enter, start") << true << 0 << 1.0;
        QTest::newRow("enter, halfway") << true << 90 << 1.0 + halfway;
        QTest::newRow("enter, end") << true << 180 << 1.012;
        QTest::newRow("leave, start") << false << 0 << 1.012;
        QTest::newRow("leave, halfway") << false << 90 << 1.012 - halfway;
        QTest::newRow("leave, end") << false << 180 << 1.0;
    }

    void scaleGlidesWithHover()
    {
        QFETCH(bool, entering);
        QFETCH(int, elapsedMs);
        QFETCH(qreal, scale);

        run("active");
        run("enter");
        // Leaving starts from a finished enter, or the glide would begin below 1.012.
        if (!entering) {
            advance(180ms);
            run("leave");
        }
        advance(std::chrono::milliseconds(elapsedMs));
        QCOMPARE(button_->scale(), scale);
        QCOMPARE(motionOf(button_).scale, scale);
    }

    void fillCrossFades_data()
    {
        QTest::addColumn<bool>("enabling");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<qreal>("goldShare");

        // The share moves evenly with time: 110 of 220 ms is 0.5.
        QTest::newRow("enable, start") << true << 0 << 0.0;
        QTest::newRow("enable, halfway") << true << 110 << 0.5;
        QTest::newRow("enable, end") << true << 220 << 1.0;
        QTest::newRow("disable, start") << false << 0 << 1.0;
        QTest::newRow("disable, halfway") << false << 110 << 0.5;
        QTest::newRow("disable, end") << false << 220 << 0.0;
    }

    void fillCrossFades()
    {
        QFETCH(bool, enabling);
        QFETCH(int, elapsedMs);
        QFETCH(qreal, goldShare);

        if (!enabling) {
            run("active");
            advance(220ms);
        }
        run(enabling ? "active" : "disabled");
        // A step of 0 still ticks, which shows the value at the very start of the fade.
        advance(std::chrono::milliseconds(elapsedMs));
        QCOMPARE(button_->fillGoldShare(), goldShare);
        QCOMPARE(button_->glowStrength(), goldShare);
    }

    // A button made for a new card takes its fill at once: nothing was on screen to cross-fade from.
    void aButtonNotYetShownTakesItsFillAtOnce()
    {
        auto* fresh = new PremiumSignInButton(loginStyle(false).card.button);
        fresh->setStatus(true, false, false);
        QCOMPARE(fresh->fillGoldShare(), 1.0);
        fresh->setParent(window_.get());
        fresh->show();
        // Now that the button is shown, a change of status fades: 110 of 220 ms leaves half the
        // gold.
        fresh->setStatus(false, false, false);
        advance(110ms);
        QCOMPARE(fresh->fillGoldShare(), 0.5);
    }

    void glowFollowsHoverAndEnabled_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<qreal>("blur");
        QTest::addColumn<qreal>("spread");

        QTest::newRow("rest") << QStringList{"active"} << 220 << 0.32 << 20.0 << 0.0;
        QTest::newRow("hovered") << QStringList{"active", "enter"} << 220 << 0.48 << 28.0 << 1.5;
        // Halfway between rest and hovered: 0.32 + 0.16 / 2 = 0.40, 20 + 8 / 2 = 24 and 1.5 / 2 =
        // 0.75. The glow takes 220 ms where the scale takes 180.
        QTest::newRow("hover halfway") << QStringList{"active", "enter"} << 110 << 0.40 << 24.0 << 0.75;
        QTest::newRow("disabled") << QStringList{"disabled"} << 220 << 0.0 << 20.0 << 0.0;
    }

    void glowFollowsHoverAndEnabled()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, elapsedMs);
        QFETCH(qreal, opacity);
        QFETCH(qreal, blur);
        QFETCH(qreal, spread);

        // Start from an enabled button at rest, so that each case moves only what it names.
        run("active");
        advance(220ms);
        for (const QString& step : steps)
            run(step);
        advance(std::chrono::milliseconds(elapsedMs));

        const SoftShadow glow = button_->glow();
        // Allows one step of an 8-bit alpha, about 0.004.
        QVERIFY2(qAbs(glow.color.alphaF() - opacity) <= 1.0 / 255, qPrintable(QString::number(glow.color.alphaF())));
        QCOMPARE(glow.color.rgb(), Theme::gold.rgb());
        QCOMPARE(glow.blurRadius, blur);
        QCOMPARE(glow.spread, spread);
        QCOMPARE(glow.offset, QPointF(0, 8));
    }

    void shimmerBandSweepsAcross_data()
    {
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<qreal>("left");

        // s = elapsed / 3400 ms; x = 3.2 s - 1.6.
        QTest::newRow("s = 0: wholly left") << 0 << halfFreeWidth * (1 - 1.6);
        // At s = 0 the left edge is at 164 * -0.6 = -98.4 and the right edge at -26.4, outside the
        // button. At 1700 ms x is 0, so the band spans 164 to 236. As s nears 1 the left edge
        // nears 426.4, past the width of 400.
        QTest::newRow("s = 0.5: centred") << 1700 << halfFreeWidth;
        QTest::newRow("s near 1: wholly right") << 3399 << halfFreeWidth * (1 + 3.2 * 3399 / 3400 - 1.6);
        QTest::newRow("starts again") << 3400 << halfFreeWidth * (1 - 1.6);
    }

    void shimmerBandSweepsAcross()
    {
        QFETCH(int, elapsedMs);
        QFETCH(qreal, left);

        run("active");
        advance(std::chrono::milliseconds(elapsedMs));
        const std::optional<QRectF> band = button_->shimmerBand();
        // Ends the test on an empty band, before it is dereferenced below.
        QVERIFY(band);
        QVERIFY2(qAbs(band->left() - left) < 1e-6, qPrintable(QString::number(band->left())));
        // 72 by 98.6: taller than the button's 58 and centred on it, so it reaches 20.3 beyond the
        // top and the bottom.
        QCOMPARE(band->size(), QSizeF(0.18 * buttonWidth, 1.7 * buttonHeight));
        QCOMPARE(band->center().y(), buttonHeight / 2.0);
    }

    void shimmerShowsOnlyWhileActiveAndRunsThroughout_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("drawn");

        QTest::newRow("active") << "active" << true;
        QTest::newRow("verifying") << "verifying" << false;
        QTest::newRow("signing in") << "signing in" << false;
        QTest::newRow("disabled") << "disabled" << false;
    }

    void shimmerShowsOnlyWhileActiveAndRunsThroughout()
    {
        QFETCH(QString, status);
        QFETCH(bool, drawn);

        run(status);
        advance(1700ms);
        // The sweep keeps time in all four states; the status decides whether there is a band to
        // draw.
        QVERIFY(button_->shimmerController().isAnimating());
        QCOMPARE(button_->shimmerController().value(), 0.5);
        QCOMPARE(button_->shimmerBand().has_value(), drawn);

        // Turning active picks the sweep up where it has got to.
        run("active");
        // No time has passed since the change, so the band appears in the middle, at 164, instead
        // of starting again at the left.
        QCOMPARE(button_->shimmerBand()->left(), halfFreeWidth);
    }

    void shimmerRunsOnTheWindowItIsShownIn()
    {
        // As in the card: made inside a parent that is put into its window afterwards.
        auto* card = new QWidget;
        auto* button = new PremiumSignInButton(loginStyle(false).card.button, card);
        // The button's window changes here, and its controller has to follow window_'s driver to
        // reach 850 / 3400 = 0.25. setParent also hides a widget, hence the show after it.
        card->setParent(window_.get());
        card->show();
        advance(850ms);
        QCOMPARE(button->shimmerController().value(), 0.25);
    }

    void shimmerRepaintsOnlyAroundTheBand()
    {
        run("active");
        advance(1700ms);
        // Flushes repaints still pending from the steps above, which the recorder would otherwise
        // collect.
        QApplication::processEvents();
        PaintRecorder recorder;

        // One frame moves the band by about 2.5 pixels, so its old and new places together are
        // near 75 wide, under the limit of 200.
        advance(16ms);
        QTRY_VERIFY(!recorder.painted.isEmpty());
        const QRect painted = recorder.painted.boundingRect();
        QVERIFY2(painted.width() < buttonWidth / 2, qPrintable(QString::number(painted.width())));
        // The recorder holds window coordinates, so the band's centre is moved by the button's
        // position.
        QVERIFY(painted.contains(button_->geometry().topLeft() + button_->shimmerBand()->center().toPoint()));
    }

    void nothingRepaintsWhileTheBandIsHidden()
    {
        // Disabled without a spinner, so that nothing else on the button moves.
        run("disabled");
        // A fade of the fill has to be over by now, as it would repaint too.
        advance(220ms);
        QApplication::processEvents();
        PaintRecorder recorder;

        for (int frame = 0; frame < 3; ++frame) {
            advance(16ms);
            QApplication::processEvents();
        }
        // The sweep was still running, so the empty region does not come from a stopped animation.
        QVERIFY(button_->shimmerController().isAnimating());
        QVERIFY(recorder.painted.isEmpty());
    }

    void bandLightsTheButtonWhereItPasses()
    {
        run("active");
        advance(220ms);
        const QPoint middle(buttonWidth / 2, buttonHeight / 2);
        // At 220 ms the fade is done and the band's right edge is near 7.6, far from the middle at
        // 200.
        const int away = qGray(button_->grab().toImage().pixel(middle));
        // Brings the clock to 1700 ms, where the band is centred on the sampled pixel.
        advance(1700ms - 220ms);
        const int under = qGray(button_->grab().toImage().pixel(middle));
        QVERIFY2(under > away + 10, qPrintable(QStringLiteral("%1 vs %2").arg(under).arg(away)));
    }

private:
    // Looked up at each call, as init makes a new window for each case.
    AnimationDriver& driver() { return AnimationDriver::of(window_.get()); }

    // Takes a step, not a point in time, so calls add up.
    void advance(std::chrono::milliseconds step)
    {
        now_ += step;
        driver().tick();
    }

    // The flags of setStatus stand for active, signing in and verifying, in that order, and all
    // false is disabled. Enter and leave are sent straight to the button, without moving the
    // pointer.
    void run(const QString& step)
    {
        if (step == QLatin1String("active")) {
            button_->setStatus(true, false, false);
        } else if (step == QLatin1String("verifying")) {
            button_->setStatus(false, false, true);
        } else if (step == QLatin1String("signing in")) {
            button_->setStatus(false, true, false);
        } else if (step == QLatin1String("disabled")) {
            button_->setStatus(false, false, false);
        } else if (step == QLatin1String("enter")) {
            const QPointF inside(10, 10);
            QEnterEvent enter(inside, inside, button_->mapToGlobal(inside));
            QApplication::sendEvent(button_, &enter);
        } else if (step == QLatin1String("leave")) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button_, &leave);
        } else {
            // QFAIL returns from run alone: the test is marked as failed, but the steps after this
            // one still run.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

    std::unique_ptr<QWidget> window_;
    // Owned by window_, and valid from init to cleanup.
    PremiumSignInButton* button_ = nullptr;
    std::chrono::milliseconds now_{};
};

QTEST_MAIN(TestSignInButton)
#include "tst_sign_in_button.moc"
