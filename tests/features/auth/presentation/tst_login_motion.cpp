/*
 * Checks the sign-in screen's entrance of 4200 ms and the slow movements that go on beside it. The
 * stage tests compare `LoginReveal` with fixed numbers and need no window. The region tests then
 * use `LoginReveal` and `revealLook` to work out what each widget of a real `LoginScreen` should
 * show at the same moment. `MotionHarness` starts the entrance at time 0 on its own clock, so the
 * times given to `at()` are also the age of the entrance.
 */
#include "app/app_routes.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_curve.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/effects/motion_effect.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/widgets/title_bar.h"
#include "features/auth/presentation/backdrop/cinematic_atmosphere.h"
#include "features/auth/presentation/backdrop/luxury_background.h"
#include "features/auth/presentation/brand/breathing_gold_frame.h"
#include "features/auth/presentation/brand/luxury_footer.h"
#include "features/auth/presentation/brand/mobile_brand.h"
#include "features/auth/presentation/brand/top_brand_bar.h"
#include "features/auth/presentation/hero/company_identity_badge.h"
#include "features/auth/presentation/hero/hero_panel.h"
#include "features/auth/presentation/login_reveal.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "support/company_api_fixture.h"

#include <QPointer>
#include <QTest>

#include <chrono>

using namespace corvane;
using namespace std::chrono_literals;
using corvane::test::CompanyApiFixture;

namespace {

const CompanyConnection acme{CompanyApiFixture::baseUrl, CompanyLaunchMode::webErp,
                             CompanyApiFixture::companyId.toStdString(), "Acme"};
// The sizes leave out the title bar. The width decides which layout the screen picks, and the
// region test confirms that choice.
constexpr QSize desktopBody{1280, 800};
constexpr QSize mobileBody{390, 800};

// A sign-in screen in a shown window whose animations run on a clock the test moves.
struct MotionHarness {
    explicit MotionHarness(QSize body)
    {
        // Adds the title bar so that the space below it has exactly the size asked for.
        navigator.resize(body.width(), body.height() + TitleBar::height);
        navigator.show();
        // The clock has to be in place before the screen is pushed; otherwise the entrance would
        // start at a real time and not at 0.
        AnimationDriver::of(&navigator).setClock([this] { return std::chrono::nanoseconds(now); });
        screen = new LoginScreen(acme);
        navigator.push(screen);
        // The turn after the first paint starts the entrance, at the clock's 0.
        QVERIFY(QTest::qWaitFor([this] { return entrance().isAnimating(); }));
    }

    // Jumps to the time with a single tick. The animations must therefore work out their value
    // from the time that has passed, not from the number of frames.
    void at(std::chrono::milliseconds time)
    {
        now = time;
        AnimationDriver::of(&navigator).tick();
    }

    // The controller belongs to the screen's state and not to a widget, so it survives a change of
    // layout that replaces the regions.
    [[nodiscard]] AnimationController& entrance() const { return screen->state()->cinematicController(); }
    template <typename Region>
    [[nodiscard]] Region* find() const
    {
        // Searches at any depth and gives null when the current layout has no such region. Ask
        // again after a change of layout instead of keeping the pointer.
        return screen->findChild<Region*>();
    }
    [[nodiscard]] BreathingGoldFrame* cardFrame() const { return find<BreathingGoldFrame>(); }

    // Declared first, so the server is there before the screen can send its company check and goes
    // away last.
    CompanyApiFixture api;
    AppRoutes routes;
    Navigator navigator{routes};
    LoginScreen* screen = nullptr;
    std::chrono::milliseconds now{0};
};

// The moments at which a stage starts or ends, as shares of 4200 ms: 504 is 0.12, 1176 is 0.28,
// 2016 is 0.48, 2940 is 0.70, 3108 is 0.74 and 3696 is 0.88.
const QList<int> revealTimes{0, 504, 1176, 2016, 2940, 3108, 3696, 4200};

void compareLook(const MotionLook& shown, const MotionLook& expected, const char* region)
{
    const auto near = [](qreal a, qreal b) { return qAbs(a - b) < 1e-6; };
    // Prints both looks in full on failure, as one region name alone would not show which of the
    // four values is off.
    QVERIFY2(near(shown.opacity, expected.opacity) && near(shown.offset.x(), expected.offset.x())
                 && near(shown.offset.y(), expected.offset.y()) && near(shown.scale, expected.scale),
             qPrintable(QStringLiteral("%1: opacity %2 offset %3,%4 scale %5; expected %6 offset %7,%8 scale %9")
                            .arg(QString::fromLatin1(region))
                            .arg(shown.opacity)
                            .arg(shown.offset.x())
                            .arg(shown.offset.y())
                            .arg(shown.scale)
                            .arg(expected.opacity)
                            .arg(expected.offset.x())
                            .arg(expected.offset.y())
                            .arg(expected.scale)));
}

} // namespace

class TestLoginMotion : public QObject {
    Q_OBJECT
private slots:
    // The five stages at the edges of their intervals and between them.
    void stagesFollowTheirIntervals_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("background");
        QTest::addColumn<double>("brand");
        QTest::addColumn<double>("hero");
        QTest::addColumn<double>("login");
        QTest::addColumn<double>("footer");
        const auto outCubic = Curves::easeOutCubic;
        QTest::newRow("0 ms: nothing yet") << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // The background runs from 0 to 1260 ms, so it is at 504 / 1260 = 0.4 of its time when the
        // brand starts.
        QTest::newRow("504 ms: the brand starts") << 504 << outCubic(0.4) << 0.0 << 0.0 << 0.0 << 0.0;
        // The brand runs from 504 to 2016 ms: (1176 - 504) / 1512 = 0.444. The background is at
        // 1176 / 1260 = 0.933.
        QTest::newRow("1176 ms: the hero starts") << 1176 << outCubic(0.9333333333) << outCubic(0.4444444444) << 0.0
                                                  << 0.0 << 0.0;
        // The hero runs from 1176 to 2940 ms: (2016 - 1176) / 1764 = 0.476.
        QTest::newRow("2016 ms: the brand is in, the card starts")
            << 2016 << 1.0 << 1.0 << outCubic(0.4761904762) << 0.0 << 0.0;
        // The card runs from 2016 to 3696 ms: (2940 - 2016) / 1680 = 0.55. Its curve goes beyond 1
        // on the way, unlike those of the other stages.
        QTest::newRow("2940 ms: the hero is in") << 2940 << 1.0 << 1.0 << 1.0 << Curves::easeOutBack(0.55) << 0.0;
        QTest::newRow("3108 ms: the footer starts") << 3108 << 1.0 << 1.0 << 1.0 << Curves::easeOutBack(0.65) << 0.0;
        // The footer runs from 3108 to 4200 ms: (3696 - 3108) / 1092 = 0.538.
        QTest::newRow("3696 ms: the card is in") << 3696 << 1.0 << 1.0 << 1.0 << 1.0 << Curves::easeOut(0.5384615385);
        QTest::newRow("4200 ms: all in") << 4200 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0;
    }

    void stagesFollowTheirIntervals()
    {
        QFETCH(int, ms);
        QFETCH(double, background);
        QFETCH(double, brand);
        QFETCH(double, hero);
        QFETCH(double, login);
        QFETCH(double, footer);
        // `at` takes the share of the whole entrance, from 0 to 1, and not milliseconds: 2940 /
        // 4200 = 0.7.
        const LoginReveal reveal = LoginReveal::at(loginStyle(false).reveal, ms / 4200.0);
        // The shares in the rows are rounded to ten digits, so an exact comparison would fail.
        const auto near = [](double a, double b) { return qAbs(a - b) < 1e-6; };
        QVERIFY(near(reveal.background, background));
        QVERIFY(near(reveal.brand, brand));
        QVERIFY(near(reveal.hero, hero));
        QVERIFY(near(reveal.login, login));
        QVERIFY(near(reveal.footer, footer));
    }

    // The card's curve passes its resting place and settles back, and stays opaque meanwhile.
    void theCardOvershootsAndSettles()
    {
        double highest = 0;
        // Samples the card's 1680 ms in 140 steps, both ends included, which is fine enough to
        // come close to the peak.
        for (int ms = 2016; ms <= 3696; ms += 12)
            highest = std::max(highest, LoginReveal::at(loginStyle(false).reveal, ms / 4200.0).login);
        QVERIFY(highest > 1.08 && highest < 1.09);
        // Beyond 1 the look carries on past the resting place: the offset changes its sign and the
        // scale exceeds 1, but the opacity has to stop at 1.
        const MotionLook beyond = revealLook(highest, loginStyle(false).reveal.desktopCard, {400, 500});
        QCOMPARE(beyond.opacity, 1.0);
        QVERIFY(beyond.offset.x() < 0); // a little left of its place
        QVERIFY(beyond.scale > 1);
    }

    void regionsComeInOneAfterAnother_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<int>("ms");
        for (const bool mobile : {false, true}) {
            for (const int ms : revealTimes)
                QTest::addRow("%s at %d ms", mobile ? "mobile" : "desktop", ms) << mobile << ms;
        }
    }

    void regionsComeInOneAfterAnother()
    {
        QFETCH(bool, mobile);
        QFETCH(int, ms);
        MotionHarness login(mobile ? mobileBody : desktopBody);
        // Makes sure that the width really led to the layout this row is about, before its regions
        // are looked up.
        QCOMPARE(login.screen->layoutChoice().mobile, mobile);
        QVERIFY(login.entrance().isAnimating());
        login.at(std::chrono::milliseconds(ms));
        const LoginReveal reveal = LoginReveal::at(loginStyle(false).reveal, ms / 4200.0);

        // Pairs a widget with the progress of its stage and the pose it starts from, so that one
        // loop can check regions with different movements.
        struct Region {
            const char* name;
            QWidget* widget;
            double stage;
            RevealStart start;
        };
        // Card and footer exist in both layouts, but the card comes from a different starting pose
        // in each.
        std::vector<Region> regions{
            {"card", login.cardFrame(), reveal.login, mobile ? loginStyle(false).reveal.mobileCard : loginStyle(false).reveal.desktopCard},
            {"footer", login.find<LuxuryFooter>(), reveal.footer, loginStyle(false).reveal.footer},
        };
        if (mobile) {
            regions.push_back({"brand", login.find<MobileBrand>(), reveal.brand, loginStyle(false).reveal.mobileBrand});
        } else {
            // The hero panel is part of the desktop layout only, so it is not looked for on
            // mobile.
            regions.push_back({"brand", login.find<TopBrandBar>(), reveal.brand, loginStyle(false).reveal.topBrandBar});
            regions.push_back({"hero", login.find<HeroPanel>(), reveal.hero, loginStyle(false).reveal.heroPanel});
        }
        for (const Region& region : regions) {
            // Has to come first, because the lines below use the widget without checking it again.
            QVERIFY2(region.widget, region.name);
            // The widget's own size goes into the expected look, so the check holds for whatever
            // size the layout gave it.
            compareLook(motionOf(region.widget), revealLook(region.stage, region.start, region.widget->size()),
                        region.name);
            // A fixed value that does not depend on `revealLook`: nothing may be visible in the
            // first frame.
            if (ms == 0)
                QCOMPARE(motionOf(region.widget).opacity, 0.0);
        }

        const CachedLayer::Presentation background = login.find<LuxuryBackground>()->presentation();
        QVERIFY(qAbs(background.opacity - reveal.background) < 1e-6);
        // The background shrinks into place, from 1.045 at the start to 1 when it is fully in.
        QVERIFY(qAbs(background.scale - (1.045 - 0.045 * reveal.background)) < 1e-6);
        auto* atmosphere = login.find<CinematicAtmosphere>();
        // The atmosphere breathes on a controller of its own, so its current value is read from
        // there. Its opacity lies between 0.78 and 1 and is multiplied by the background's
        // progress: at breath 0 and progress 0.5 it is 0.39.
        const qreal breath = Curves::easeInOut(atmosphere->ambientController().value());
        QVERIFY(qAbs(atmosphere->layerOpacity() - (0.78 + 0.22 * breath) * reveal.background) < 1e-6);

        // Never part of the entrance.
        QVERIFY(motionOf(login.screen->titleBar()).isAtRest());
        // The compact header stands still from the first frame, unlike the brand below the same
        // title bar.
        if (mobile) {
            auto* header = login.find<CompactCompanyHeader>();
            QVERIFY(header->isVisible());
            QVERIFY(motionOf(header).isAtRest());
        }
    }

    // Once in, the regions carry no effect and the entrance asks for no more frames.
    void afterTheEntranceNothingOfItMoves()
    {
        MotionHarness login(desktopBody);
        login.at(4200ms);
        QVERIFY(!login.entrance().isAnimating());
        // The list names its element type because the regions are of different classes and none
        // could be deduced.
        for (QWidget* region : std::initializer_list<QWidget*>{login.find<TopBrandBar>(), login.find<HeroPanel>(),
                                                               login.cardFrame(), login.find<LuxuryFooter>()})
            QVERIFY(!region->graphicsEffect());
        QCOMPARE(login.find<LuxuryBackground>()->presentation(), CachedLayer::Presentation{});
        // Long after the end the value has to stay at 1, so the entrance neither repeats nor runs
        // back.
        login.at(9000ms);
        QCOMPARE(login.entrance().value(), 1.0);
        QVERIFY(!login.find<HeroPanel>()->graphicsEffect());
    }

    // A switch of layout does not replay the entrance: the new regions take it where it is.
    void aNewLayoutTakesTheEntranceWhereItIs()
    {
        MotionHarness login(desktopBody);
        login.at(2940ms);
        login.navigator.resize(mobileBody.width(), mobileBody.height() + TitleBar::height);
        // Lets the resize reach the screen, which then switches its layout; the clock stands still
        // meanwhile.
        QCoreApplication::processEvents();
        QVERIFY(login.screen->layoutChoice().mobile);
        // The expected progress is the one from before the switch, now applied to the mobile
        // card's starting pose.
        const double stage = LoginReveal::at(loginStyle(false).reveal, 2940 / 4200.0).login;
        compareLook(motionOf(login.cardFrame()), revealLook(stage, loginStyle(false).reveal.mobileCard, login.cardFrame()->size()),
                    "mobile card");
        // The brand was fully in at 2016 ms. If the entrance were replayed, the new brand would be
        // transparent here.
        QCOMPARE(motionOf(login.find<MobileBrand>()).opacity, 1.0);
        login.at(4200ms);
        QVERIFY(!login.cardFrame()->graphicsEffect());
    }

    void aScreenGoneBeforeItsFirstFrameNeverStartsItsEntrance()
    {
        // Sets up its own window, because `MotionHarness` waits for the entrance to start and here
        // it must not.
        CompanyApiFixture api;
        AppRoutes routes;
        Navigator navigator{routes};
        navigator.show();
        const QPointer<LoginScreen> screen = new LoginScreen(acme);
        navigator.push(screen);
        // Replaces the screen before the event loop has run, so it has not been painted yet.
        navigator.replace(new Screen);
        // The screen's first paint and the turn after it, but not yet the screen's deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        // Delivers only paint requests and queued calls. A full run of the event loop could also
        // delete the screen, and the checks below still need it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QVERIFY(screen);
        QVERIFY(!screen->state()->cinematicController().isAnimating());
        QCOMPARE(screen->state()->cinematicController().value(), 0.0);
    }

    // The frame's glow breathes between its two ends over 5.2 s each way.
    void theCardFrameBreathes_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("t");
        QTest::newRow("start") << 0 << 0.0;
        QTest::newRow("half way out") << 2600 << 0.5;
        QTest::newRow("fully out") << 5200 << 1.0;
        // 10400 ms is twice 5200: once out and once back.
        QTest::newRow("back in") << 10400 << 0.0;
    }

    void theCardFrameBreathes()
    {
        QFETCH(int, ms);
        QFETCH(double, t);
        MotionHarness login(desktopBody);
        login.at(std::chrono::milliseconds(ms));
        // The glow does not wait for the entrance: it breathes from time 0, while the card itself
        // is still to come in.
        const SoftShadow glow = login.cardFrame()->glow();
        // The alpha runs from 0.07 to 0.18. Rounding it to steps of 1/255 can shift it by about
        // 0.002, so the tolerance is wider than for spread and blur.
        QVERIFY(qAbs(glow.color.alphaF() - (0.07 + 0.11 * t)) < 0.003);
        // Half way out the spread is 1.75 and the blur radius 29, on the way from 1 to 2.5 and
        // from 20 to 38.
        QVERIFY(qAbs(glow.spread - (1 + 1.5 * t)) < 1e-6);
        QVERIFY(qAbs(glow.blurRadius - (20 + 18 * t)) < 1e-6);
    }

    void theAtmosphereDrifts_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("t");
        // Starts at 1260 ms, when the background is fully in. From there on the layer's opacity
        // depends on the breathing alone, so the test can leave the entrance out of its sum.
        QTest::newRow("start") << 1260 << Curves::easeInOut(1260 / 6500.0);
        QTest::newRow("fully drifted") << 6500 << 1.0;
        // 3250 ms into the way back, half of 6500. The curve is symmetric, so half the time is
        // also half the way.
        QTest::newRow("on its way back") << 9750 << 0.5;
    }

    void theAtmosphereDrifts()
    {
        QFETCH(int, ms);
        QFETCH(double, t);
        MotionHarness login(desktopBody);
        login.at(std::chrono::milliseconds(ms));
        const CinematicAtmosphere* atmosphere = login.find<CinematicAtmosphere>();
        QVERIFY(qAbs(atmosphere->drift().x() - 5 * t) < 1e-6);
        // The vertical drift goes upwards, to -3, while the horizontal one goes to 5, hence the
        // plus sign here.
        QVERIFY(qAbs(atmosphere->drift().y() + 3 * t) < 1e-6);
        QVERIFY(qAbs(atmosphere->layerOpacity() - (0.78 + 0.22 * t)) < 1e-6);
    }
};

QTEST_MAIN(TestLoginMotion)
#include "tst_login_motion.moc"
