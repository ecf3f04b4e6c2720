/*
 * Checks how a hero chip comes in after its delay, how it lifts and lights up under the pointer,
 * and what happens when it goes away early. Each test builds a `Stage`, adds a chip or a whole
 * `HeroPanel`, sends enter and leave events by hand and moves the clock to a chosen moment. The
 * data rows hold the moment and the expected values, which are worked out from the easing curve.
 * Times given to `Stage::runUntil` are absolute and only go forward, so a test has to visit its
 * moments in rising order.
 */
#include "core/theme/theme_palette.h"
#include "core/ui/animation/animation_curve.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/effects/motion_effect.h"
#include "features/auth/presentation/hero/capability.h"
#include "features/auth/presentation/hero/hero_panel.h"
#include "features/auth/presentation/hero/hero_title.h"
#include "features/auth/presentation/login_style.h"

#include <QEnterEvent>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <cmath>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// Leaves room for floating-point rounding only; a value that is one frame off during a movement
// has to fail.
constexpr double tolerance = 1e-6;
// The moments in the data rows are multiples of this step, so a check falls exactly on a tick.
constexpr std::chrono::milliseconds frame = 10ms;
// The entrance rows count from here: a check at 1630 ms sees the chip 130 ms into its entrance.
constexpr std::chrono::milliseconds chipDelay = 1500ms;
// Enough for the entrance to have ended: 650 ms after the delay.
constexpr std::chrono::milliseconds settled = 2500ms;

double easeOutCubic(double share)
{
    return Curves::easeOutCubic(share);
}

// A shown window whose animations run on a clock the test moves, frame by frame.
class Stage {
public:
    Stage()
    {
        // Has to be larger than a chip placed at 40, 40, and is also the size the hero panel is
        // given.
        window.resize(720, 600);
        // The clock reads `now` through `this` at each call, so changing `now` is enough to move
        // time. It also ties the driver to this object's address, so a stage must stay where it
        // was built.
        driver().setClock([this] { return std::chrono::nanoseconds(now); });
    }

    AnimationDriver& driver() { return AnimationDriver::of(&window); }

    Capability* addChip()
    {
        // The window is the chip's parent and deletes it, so the returned pointer does not own
        // anything. A test may still delete the chip earlier, since a dying QObject takes itself
        // off its parent's list.
        auto* chip = new Capability(loginStyle(false).hero.capability, Icon::shield, QStringLiteral("Enterprise"), QStringLiteral("Security"), chipDelay,
                                    &window);
        // No layout places the chip, so it gets its size here. The height matters beyond looks, as
        // the slide is checked as a share of it.
        chip->setGeometry(QRect(QPoint(40, 40), chip->sizeHint()));
        return chip;
    }

    // Ticks once per 10 ms step, so the animations see the frames in between and not one jump:
    // from 0 to 1490 ms is 149 ticks. A time that is already reached does nothing.
    void runUntil(std::chrono::milliseconds time)
    {
        while (now < time) {
            // Shortens the last step to land on `time` itself: from 1490 towards 1495 the step is
            // 5 ms, not 10.
            now = std::min(now + frame, time);
            driver().tick();
        }
    }

    QWidget window;
    std::chrono::milliseconds now{};
};

void enter(QWidget* widget)
{
    // The event goes straight to the widget and is handled before the call returns, so hovering
    // starts at the current clock time and does not depend on the real pointer.
    const QPointF inside(5, 5);
    QEnterEvent event(inside, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// The chip is painted as it reports: `look()` is what its motion effect shows.
void verifyLook(const Capability* chip, double opacity, double slide, double scale)
{
    // `slide` is a share of the chip's height, positive downwards: 0.18 on a chip 100 high means
    // 18 pixels below its place, and -0.075 means 7.5 above it.
    const MotionLook look = chip->look();
    QVERIFY2(std::abs(look.opacity - opacity) < tolerance, qPrintable(QString::number(look.opacity)));
    QVERIFY2(std::abs(look.offset.y() - slide * chip->height()) < tolerance,
             qPrintable(QString::number(look.offset.y() / chip->height())));
    QCOMPARE(look.offset.x(), 0.0);
    QVERIFY2(std::abs(look.scale - scale) < tolerance, qPrintable(QString::number(look.scale)));
    QCOMPARE(motionOf(chip), look);
}

bool sameColor(const QColor& actual, const QColor& expected)
{
    // A channel may differ by one step, because two ways of rounding the same mix can end on
    // neighbouring values. Alpha has to match exactly.
    return std::abs(actual.red() - expected.red()) <= 1 && std::abs(actual.green() - expected.green()) <= 1
           && std::abs(actual.blue() - expected.blue()) <= 1 && actual.alpha() == expected.alpha();
}

QColor mixed(const QColor& from, const QColor& to, double t)
{
    // Mixes each channel on a straight line and rounds to the nearest step: from 100 to 200 at 0.5
    // gives 150. The result is opaque whatever alpha the inputs have, so `sameColor` also demands
    // an opaque title.
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

} // namespace

// Qt Test runs the private slots in this order and takes the rows of a test from the slot of the
// same name ending in `_data`.
class CapabilityTest : public QObject {
    Q_OBJECT

private slots:
    void entrance_data();
    void entrance();
    void hoverLift_data();
    void hoverLift();
    void hoverLooks_data();
    void hoverLooks();
    void goneBeforeItsDelay_data();
    void goneBeforeItsDelay();
    void heroPanelChipsComeInOneByOne();
};

void CapabilityTest::entrance_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("at");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("slide");
    QTest::addColumn<double>("scale");

    // Once in, rise and growth settle in 260 ms while the fade takes 650 ms.
    const double halfSettled = easeOutCubic(130.0 / 260);
    // One frame before the delay ends the chip still has its starting pose: transparent, 0.18 of
    // its height too low and at 0.82 of its size.
    QTest::newRow("just before its delay") << false << 1490 << 0.0 << 0.18 << 0.82;
    // Hovering a waiting chip must not move it or make it visible.
    QTest::newRow("hovered before its delay") << true << 1490 << 0.0 << 0.18 << 0.82;
    // 130 ms after the delay the fade is at 130 / 650 = 0.2 of its time, while rise and growth are
    // at 130 / 260 = 0.5.
    QTest::newRow("rising") << false << 1630 << easeOutCubic(130.0 / 650) << 0.18 * (1 - halfSettled)
                            << 0.82 + 0.18 * halfSettled;
    QTest::newRow("risen, still fading in") << false << 1760 << easeOutCubic(260.0 / 650) << 0.0 << 1.0;
    QTest::newRow("in") << false << 2150 << 1.0 << 0.0 << 1.0;
    // Under the pointer the chip heads straight for the lifted pose instead of resting first: the
    // slide runs from 0.18 to -0.075 and the scale from 0.82 to 1.065, in the same 260 ms.
    QTest::newRow("rising under the pointer")
        << true << 1630 << easeOutCubic(130.0 / 650) << 0.18 + (-0.075 - 0.18) * halfSettled
        << 0.82 + (1.065 - 0.82) * halfSettled;
    QTest::newRow("in under the pointer") << true << 2150 << 1.0 << -0.075 << 1.065;
}

void CapabilityTest::entrance()
{
    QFETCH(bool, hovered);
    QFETCH(int, at);
    QFETCH(double, opacity);
    QFETCH(double, slide);
    QFETCH(double, scale);

    Stage stage;
    Capability* chip = stage.addChip();
    stage.window.show();
    if (hovered)
        enter(chip);
    stage.runUntil(std::chrono::milliseconds(at));

    QCOMPARE(chip->isHovered(), hovered);
    // The chip counts as shown from the start of its fade, not from its end: at 1630 ms it is
    // still mostly transparent but already shown.
    QCOMPARE(chip->isShownYet(), at >= chipDelay.count());
    verifyLook(chip, opacity, slide, scale);
    // At rest nothing is left to slow its painting down.
    if (opacity == 1 && slide == 0 && scale == 1)
        QCOMPARE(chip->graphicsEffect(), nullptr);
}

void CapabilityTest::hoverLift_data()
{
    QTest::addColumn<int>("holdFor");
    QTest::addColumn<int>("checkAt");
    QTest::addColumn<double>("slide");
    QTest::addColumn<double>("scale");

    const double half = easeOutCubic(0.5);
    // A negative `holdFor` means that the pointer never leaves; otherwise it is the time from
    // entering to leaving.
    constexpr int stays = -1;
    QTest::newRow("lifting") << stays << 130 << -0.075 * half << 1 + 0.065 * half;
    QTest::newRow("lifted") << stays << 260 << -0.075 << 1.065;
    QTest::newRow("stays lifted") << stays << 1000 << -0.075 << 1.065;
    // The pointer leaves at 260 ms, so 390 ms is 130 ms into the way back and the curve starts
    // afresh from the lifted pose.
    QTest::newRow("settling back") << 260 << 390 << -0.075 * (1 - half) << 1.065 - 0.065 * half;
    QTest::newRow("back at rest") << 260 << 520 << 0.0 << 1.0;
}

void CapabilityTest::hoverLift()
{
    QFETCH(int, holdFor);
    QFETCH(int, checkAt);
    QFETCH(double, slide);
    QFETCH(double, scale);

    Stage stage;
    Capability* chip = stage.addChip();
    stage.window.show();
    // Lets the entrance end first, so that only hovering can move the chip and its opacity stays
    // 1.
    stage.runUntil(settled);
    enter(chip);
    if (holdFor >= 0) {
        stage.runUntil(settled + std::chrono::milliseconds(holdFor));
        leave(chip);
    }
    // `checkAt` counts from the moment of entering, also in the rows where the pointer has left by
    // then.
    stage.runUntil(settled + std::chrono::milliseconds(checkAt));

    QCOMPARE(chip->isHovered(), holdFor < 0);
    verifyLook(chip, 1.0, slide, scale);
}

void CapabilityTest::hoverLooks_data()
{
    QTest::addColumn<bool>("shownYet");
    QTest::addColumn<int>("holdFor");
    QTest::addColumn<int>("checkAt");
    QTest::addColumn<double>("tile");
    QTest::addColumn<double>("title");
    QTest::addColumn<double>("underline");
    QTest::addColumn<int>("icon");

    constexpr int stays = -1;
    // Tile and underline follow the eased 260 ms, the underline growing to 42. The title's colour
    // runs evenly over 240 ms, so at 120 ms it is exactly half gold. The icon does not animate but
    // jumps from 27 to 29.
    const double mid = easeOutCubic(120.0 / 260);
    // Both states expect the same numbers, as lighting up does not wait for the entrance.
    for (const bool shownYet : {true, false}) {
        const char* when = shownYet ? "in" : "before its delay";
        QTest::addRow("%s: at once", when) << shownYet << stays << 0 << 0.0 << 0.0 << 0.0 << 29;
        QTest::addRow("%s: mid-way", when) << shownYet << stays << 120 << mid << 0.5 << 42 * mid << 29;
        QTest::addRow("%s: title gold", when)
            << shownYet << stays << 240 << easeOutCubic(240.0 / 260) << 1.0 << 42 * easeOutCubic(240.0 / 260) << 29;
        QTest::addRow("%s: lit", when) << shownYet << stays << 260 << 1.0 << 1.0 << 42.0 << 29;
        QTest::addRow("%s: unlit after leaving", when) << shownYet << 260 << 520 << 0.0 << 0.0 << 0.0 << 27;
    }
}

void CapabilityTest::hoverLooks()
{
    QFETCH(bool, shownYet);
    QFETCH(int, holdFor);
    QFETCH(int, checkAt);
    QFETCH(double, tile);
    QFETCH(double, title);
    QFETCH(double, underline);
    QFETCH(int, icon);

    Stage stage;
    Capability* chip = stage.addChip();
    stage.window.show();
    // The latest check comes 520 ms after entering, at 620 ms, so a chip entered at 100 ms is
    // still waiting for its delay of 1500 ms throughout the row.
    const std::chrono::milliseconds enteredAt = shownYet ? settled : 100ms;
    stage.runUntil(enteredAt);
    QCOMPARE(chip->iconSize(), 27);
    QCOMPARE(chip->titleColor(), Theme::nearWhite);
    enter(chip);
    if (holdFor >= 0) {
        stage.runUntil(enteredAt + std::chrono::milliseconds(holdFor));
        leave(chip);
    }
    stage.runUntil(enteredAt + std::chrono::milliseconds(checkAt));

    QVERIFY2(std::abs(chip->tileHighlight() - tile) < tolerance, qPrintable(QString::number(chip->tileHighlight())));
    QVERIFY2(sameColor(chip->titleColor(), mixed(Theme::nearWhite, Theme::gold, title)),
             qPrintable(chip->titleColor().name()));
    QVERIFY2(std::abs(chip->underlineWidth() - underline) < tolerance,
             qPrintable(QString::number(chip->underlineWidth())));
    QCOMPARE(chip->iconSize(), icon);
    // Lit or not, a chip waiting for its delay stays transparent, low and small.
    QCOMPARE(chip->isShownYet(), shownYet);
    if (!shownYet)
        verifyLook(chip, 0.0, 0.18, 0.82);
}

void CapabilityTest::goneBeforeItsDelay_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("removed") << true;
    QTest::newRow("hidden while its delay ends") << false;
}

void CapabilityTest::goneBeforeItsDelay()
{
    QFETCH(bool, removed);

    Stage stage;
    // Turns null when the chip is deleted, so the pointer cannot dangle in the "removed" row.
    QPointer<Capability> chip = stage.addChip();
    stage.window.show();
    // Takes the chip away in the middle of its delay; running on to 1600 ms then passes the moment
    // at which it would have ended.
    stage.runUntil(1000ms);
    if (removed)
        delete chip;
    else
        chip->hide();
    stage.runUntil(1600ms);
    // Nothing is left to fire: the delay went with the chip, or ended unseen.
    QVERIFY(!stage.driver().isAnimating());
    if (removed)
        return;
    // Showing the chip again does not make up for the missed entrance: 1400 ms later it still has
    // its starting pose.
    chip->show();
    stage.runUntil(3000ms);
    QVERIFY(!chip->isShownYet());
    verifyLook(chip, 0.0, 0.18, 0.82);
}

void CapabilityTest::heroPanelChipsComeInOneByOne()
{
    Stage stage;
    auto* panel = new HeroPanel(loginStyle(false).hero, loginStyle(false).companyBadge, &stage.window);
    panel->setGeometry(stage.window.rect());
    stage.window.show();
    // The checks below rely on the order of this list, taking it both as left to right and as the
    // order of coming in.
    const QList<Capability*> chips = panel->findChildren<Capability*>();
    QCOMPARE(chips.size(), 4);

    // The tiles stand where they stood before chips carried room for their glow: the first column
    // in line with the panel's text, the next ones 14 apart.
    const HeroStyle& hero = loginStyle(false).hero;
    // A chip's widget starts `glowRoom` to the left of its visible tile, so that amount is added
    // to find the tile's edge.
    QCOMPARE(chips[0]->x() + hero.capability.glowRoom, hero.title.glowPadding);
    for (qsizetype i = 1; i < chips.size(); ++i) {
        QCOMPARE(chips[i]->y(), chips[0]->y());
        // The room for the glow is the same on both chips and cancels out: with columns 100 wide,
        // chips at 0 and 114 are 14 apart.
        QCOMPARE(chips[i]->x() - (chips[i - 1]->x() + hero.capability.columnWidth), 14);
    }

    const std::chrono::milliseconds delays[] = {1500ms, 1750ms, 2000ms, 2250ms};
    for (qsizetype i = 0; i < chips.size(); ++i) {
        QCOMPARE(chips[i]->delay(), delays[i]);
        // Checks each chip one frame before its delay and exactly on it. At 2000 ms, for example,
        // the first three chips are shown and the fourth is not.
        stage.runUntil(delays[i] - frame);
        QVERIFY(!chips[i]->isShownYet());
        stage.runUntil(delays[i]);
        for (qsizetype j = 0; j < chips.size(); ++j)
            QCOMPARE(chips[j]->isShownYet(), j <= i);
    }
}

// The include after this line brings in the code moc generates for the class, which is needed
// because a `Q_OBJECT` class is defined in a source file here.
QTEST_MAIN(CapabilityTest)
#include "tst_capability.moc"
