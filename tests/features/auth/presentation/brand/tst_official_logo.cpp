/*
 * Drives the logo with a hand-set clock and compares its entrance, breathing glow, hover and light
 * sweep with values worked out for exact moments. init gives the window's AnimationDriver a clock
 * that reads now_, showLogo adds a logo and lets its entrance start, and at sets the time and
 * ticks the driver. pointAt and pointAway move the pointer for hover. Getters are checked for the
 * numbers, picture for the pixels and PaintCounter for the number of repaints. The clock has to be
 * set before a logo is made, and events processed before the entrance is expected to run.
 */
#include "core/theme/theme_palette.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_curve.h"
#include "core/ui/animation/animation_driver.h"
#include "features/auth/presentation/brand/official_logo.h"
#include "features/auth/presentation/login_style.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

using corvane::AnimationDriver;
using corvane::OfficialLogo;
using corvane::SoftShadow;
using corvane::loginStyle;
namespace LoginColours = corvane::LoginColours;
namespace Curves = corvane::Curves;
namespace Theme = corvane::Theme;
using namespace std::chrono_literals;

namespace {

// Side of the logo's square, in which lift, sweep shift and band size are expressed: a lift of
// 0.035 edges is 2.87.
constexpr int edge = 82;
// Room around the square: a point in the square's coordinates needs this added on both axes to
// become a widget pixel.
constexpr int glowMargin = 16;
constexpr double tolerance = 1e-9;
// A colour's alpha is kept in 16 bits.
constexpr double alphaTolerance = 1e-4;

// t = 0 gives from and t = 1 gives to; the cases pass an eased t to get a value partway through an
// animation.
double mix(double from, double to, double t)
{
    return from + (to - from) * t;
}

// The bound is absolute and inclusive, so it works for expected values of 0 as well.
bool near(double actual, double expected, double within = tolerance)
{
    return std::abs(actual - expected) <= within;
}

// The logo in front of the page it sits on.
QImage picture(OfficialLogo& logo)
{
    QImage image(logo.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Theme::loginPage);
    // DrawChildren without DrawWindowBackground keeps the page colour already filled in. The image
    // has a ratio of 1, so widget and pixel coordinates agree.
    logo.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Counts paint events of the object it is installed on and returns false, so the painting still
// goes ahead.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// Lets an optional travel through the test data table, which works by metatype; it must stand
// before the first use as a column.
Q_DECLARE_METATYPE(std::optional<double>)

// Each case shows logos in a window whose animations run on a clock the test steps.
class TestOfficialLogo : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 200);
        now_ = 0ms;
        // The lambda reads now_ at each call, so changing now_ and ticking is enough to move the
        // animations.
        AnimationDriver::of(window_.get()).setClock([this] { return std::chrono::nanoseconds(now_); });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The pointer stays where the last case left it: over the corner, no logo is hovered.
        pointAway();
    }

    // The logos are children of the window and are deleted with it, so no case sees those of the
    // one before.
    void cleanup() { window_.reset(); }

    void entranceGrowsPastItsSizeAndSettles_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("turns");

        // The growth runs over the first 72 % of 1450 ms, the settling over the rest.
        const auto untwisted = [](double ms) { return Curves::easeOutCubic(ms / 1450); };
        // 72 % of 1450 is 1044, so 522 is halfway through the growth, and 1247 = 1044 + 406 / 2 is
        // halfway through the settling. The turn eases over the whole 1450 in one go.
        QTest::newRow("first frame") << 0 << 0.86 << -0.012;
        QTest::newRow("growing") << 522 << mix(0.86, 1.035, Curves::easeOutCubic(0.5))
                                 << mix(-0.012, 0, untwisted(522));
        QTest::newRow("largest") << 1044 << 1.035 << mix(-0.012, 0, untwisted(1044));
        QTest::newRow("settling") << 1247 << mix(1.035, 1.0, Curves::easeOut(0.5)) << mix(-0.012, 0, untwisted(1247));
        QTest::newRow("at rest") << 1450 << 1.0 << 0.0;
        QTest::newRow("stays at rest") << 4000 << 1.0 << 0.0;
    }

    void entranceGrowsPastItsSizeAndSettles()
    {
        QFETCH(int, ms);
        QFETCH(double, scale);
        QFETCH(double, turns);

        OfficialLogo& logo = showLogo();
        QVERIFY(logo.entranceController().isAnimating());
        at(std::chrono::milliseconds(ms));
        QVERIFY2(near(logo.entranceScale(), scale), qPrintable(QString::number(logo.entranceScale(), 'g', 17)));
        QVERIFY2(near(logo.entranceTurns(), turns), qPrintable(QString::number(logo.entranceTurns(), 'g', 17)));
        // At 1450 exactly the entrance counts as finished.
        QCOMPARE(logo.entranceController().isAnimating(), ms < 1450);
    }

    void entranceWaitsForTheFirstShow_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("hidden before its turn") << false;
        QTest::newRow("deleted before its turn") << true;
    }

    void entranceWaitsForTheFirstShow()
    {
        QFETCH(bool, deleted);

        // Made by hand, since showLogo would process events and start the entrance. The QPointer
        // turns null when the logo is deleted.
        QPointer<OfficialLogo> logo = new OfficialLogo(loginStyle(false).brandBar.logo, window_.get());
        logo->show();
        if (deleted)
            delete logo;
        else
            logo->hide();
        // A start that was waiting for the next turn of the event loop would get it here, after
        // the logo has been hidden or deleted.
        QCoreApplication::processEvents();
        at(500ms);

        if (deleted) {
            QVERIFY(logo.isNull());
            // Nothing of the logo runs on: its controllers went with it.
            QVERIFY(!AnimationDriver::of(window_.get()).isTicking());
        } else {
            QVERIFY(!logo->entranceController().isAnimating());
            // Had the entrance started, the scale would have grown past 0.86 by 500 ms.
            QCOMPARE(logo->entranceScale(), 0.86);
            // The loops run from creation, shown or not.
            QVERIFY(logo->ambientController().isAnimating());
            QVERIFY(logo->sweepController().isAnimating());
        }
    }

    void glowAndOutlineBreatheAndHoverStrengthens_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<double>("goldOpacity");
        QTest::addColumn<double>("goldSpread");
        QTest::addColumn<double>("goldBlur");
        QTest::addColumn<double>("paleOpacity");
        QTest::addColumn<double>("paleBlur");
        QTest::addColumn<double>("outline");

        // One breath out takes 5800 ms and one in as long; halfway out the eased value is 0.5.
        QTest::newRow("resting, breathed in") << 0 << false << 0.10 << 0.5 << 18.0 << 0.04 << 42.0 << 0.13;
        QTest::newRow("resting, breathed out") << 5800 << false << 0.22 << 1.9 << 32.0 << 0.11 << 60.0 << 0.25;
        QTest::newRow("resting, in again") << 11600 << false << 0.10 << 0.5 << 18.0 << 0.04 << 42.0 << 0.13;
        // Hover adds a fixed amount at each phase: 0.10 opacity, 1 spread and 9 blur to the gold
        // glow, and 0.15 to the outline. Halfway, gold opacity is 0.16 + 0.10 = 0.26. The pale
        // glow stays as it was.
        QTest::newRow("hovered, breathed in") << 0 << true << 0.20 << 1.5 << 27.0 << 0.04 << 42.0 << 0.28;
        QTest::newRow("hovered, halfway") << 2900 << true << 0.26 << 2.2 << 34.0 << 0.075 << 51.0 << 0.34;
        QTest::newRow("hovered, breathed out") << 5800 << true << 0.32 << 2.9 << 41.0 << 0.11 << 60.0 << 0.40;
    }

    void glowAndOutlineBreatheAndHoverStrengthens()
    {
        QFETCH(int, ms);
        QFETCH(bool, hovered);
        QFETCH(double, goldOpacity);
        QFETCH(double, goldSpread);
        QFETCH(double, goldBlur);
        QFETCH(double, paleOpacity);
        QFETCH(double, paleBlur);
        QFETCH(double, outline);

        OfficialLogo& logo = showLogo();
        at(std::chrono::milliseconds(ms));
        // Hover strengthens the glow at once: no time passes after the pointer enters.
        if (hovered)
            pointAt(logo);
        QCOMPARE(logo.isHovered(), hovered);

        const SoftShadow gold = logo.goldGlow();
        // rgb() reports alpha as 255 whatever it is, so the hue and the strength of the glow are
        // checked apart.
        QCOMPARE(gold.color.rgb(), Theme::gold.rgb());
        QVERIFY2(near(gold.color.alphaF(), goldOpacity, alphaTolerance), qPrintable(QString::number(gold.color.alphaF())));
        QVERIFY2(near(gold.spread, goldSpread, 1e-6), qPrintable(QString::number(gold.spread)));
        QVERIFY2(near(gold.blurRadius, goldBlur, 1e-6), qPrintable(QString::number(gold.blurRadius)));
        QVERIFY(gold.offset.isNull());

        const SoftShadow pale = logo.paleGlow();
        QCOMPARE(pale.color.rgb(), LoginColours::paleGold.rgb());
        QVERIFY2(near(pale.color.alphaF(), paleOpacity, alphaTolerance), qPrintable(QString::number(pale.color.alphaF())));
        QVERIFY(near(pale.spread, 2));
        QVERIFY2(near(pale.blurRadius, paleBlur, 1e-6), qPrintable(QString::number(pale.blurRadius)));
        QVERIFY(pale.offset.isNull());

        QVERIFY2(near(logo.outlineOpacity(), outline, 1e-6), qPrintable(QString::number(logo.outlineOpacity())));
    }

    void hoverLiftsAndGrowsTheLogo_data()
    {
        QTest::addColumn<int>("hoveredFor");
        QTest::addColumn<int>("restingFor");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("lift");

        const double halfway = Curves::easeOutCubic(0.5);
        QTest::newRow("halfway up") << 130 << 0 << 1 + 0.045 * halfway << 0.035 * edge * halfway;
        QTest::newRow("up") << 260 << 0 << 1.045 << 0.035 * edge;
        // The fall eases from its own start: after half of 260 ms it has covered the share halfway
        // of the distance, so 1 - halfway of the lift is left.
        QTest::newRow("halfway down") << 260 << 130 << 1.045 - 0.045 * halfway << 0.035 * edge * (1 - halfway);
        QTest::newRow("down") << 260 << 260 << 1.0 << 0.0;
    }

    void hoverLiftsAndGrowsTheLogo()
    {
        QFETCH(int, hoveredFor);
        QFETCH(int, restingFor);
        QFETCH(double, scale);
        QFETCH(double, lift);

        OfficialLogo& logo = showLogo();
        // Past the 1450 ms entrance, so the hover is measured on a settled logo.
        at(2000ms);
        pointAt(logo);
        QVERIFY(logo.isHovered());
        QCOMPARE(logo.cursor().shape(), Qt::ArrowCursor);
        // at takes absolute time, so the wait is added to now_.
        at(now_ + std::chrono::milliseconds(hoveredFor));
        if (restingFor > 0) {
            pointAway();
            QVERIFY(!logo.isHovered());
            at(now_ + std::chrono::milliseconds(restingFor));
        }
        QVERIFY2(near(logo.hoverScale(), scale, 1e-6), qPrintable(QString::number(logo.hoverScale(), 'g', 17)));
        QVERIFY2(near(logo.hoverLift(), lift, 1e-6), qPrintable(QString::number(logo.hoverLift(), 'g', 17)));
    }

    void hoveredGlowIsBrighter()
    {
        OfficialLogo& rested = showLogo();
        OfficialLogo& hovered = showLogo();
        // Side by side, so the pointer can be over one of them. Sharing a clock, both are at the
        // same point of their breath, which leaves hover as the difference.
        hovered.move(rested.width() + 20, 0);
        at(2000ms);
        pointAt(hovered);
        at(2260ms);

        // Beside the middle of the square's left edge, inside the glow.
        const QPoint beside(glowMargin - 8, hovered.height() / 2);
        const QColor dim = picture(rested).pixelColor(beside);
        const QColor bright = picture(hovered).pixelColor(beside);
        // The resting glow must already tint the page, which shows that the sampled pixel lies
        // inside it.
        QVERIFY2(dim.red() > Theme::loginPage.red(), qPrintable(dim.name()));
        QVERIFY2(bright.red() >= dim.red() + 5, qPrintable(bright.name() + QLatin1Char(' ') + dim.name()));
    }

    void lightSweepCrossesInsideItsWindow_data()
    {
        QTest::addColumn<int>("ms");
        // As a share of the edge.
        QTest::addColumn<std::optional<double>>("shift");

        // The window is 0.12 .. 0.52 of a 4500 ms cycle: 540 .. 2340 ms.
        QTest::newRow("before the window") << 539 << std::optional<double>();
        QTest::newRow("enters") << 540 << std::optional(-0.9);
        // The crossing takes 1800 ms, and 1440 is 900 into it, the middle. 5040 further down is
        // 4500 + 540, the entry of the second cycle.
        QTest::newRow("halfway") << 1440 << std::optional(0.0);
        QTest::newRow("leaves") << 2340 << std::optional(0.9);
        QTest::newRow("after the window") << 2341 << std::optional<double>();
        QTest::newRow("end of the cycle") << 4499 << std::optional<double>();
        QTest::newRow("enters again") << 5040 << std::optional(-0.9);
    }

    void lightSweepCrossesInsideItsWindow()
    {
        QFETCH(int, ms);
        QFETCH(std::optional<double>, shift);

        OfficialLogo& logo = showLogo();
        at(std::chrono::milliseconds(ms));
        QCOMPARE(logo.sweepShift().has_value(), shift.has_value());
        QCOMPARE(logo.sweepBand().has_value(), shift.has_value());
        if (!shift)
            return;
        // The shift is in pixels: on entering, -0.9 of 82 is -73.8.
        QVERIFY2(near(*logo.sweepShift(), *shift * edge, 1e-6), qPrintable(QString::number(*logo.sweepShift())));

        // The band keeps its size, 0.23 by 1.45 of the edge, turned against the clock.
        const QPolygonF band = *logo.sweepBand();
        // Corners 0 and 1 span the short side, 18.86, and corners 1 and 2 the long one, 118.9.
        // QLineF::angle counts counter-clockwise in degrees, so 0.18 radians reads about 10.3.
        QVERIFY(near(QLineF(band[0], band[1]).length(), 0.23 * edge, 1e-6));
        QVERIFY(near(QLineF(band[1], band[2]).length(), 1.45 * edge, 1e-6));
        QVERIFY(near(QLineF(band[0], band[1]).angle(), qRadiansToDegrees(0.18), 1e-6));
        if (*shift < 0) // Entering, it stands wholly left of the square.
            QVERIFY2(band.boundingRect().right() <= 0, qPrintable(QString::number(band.boundingRect().right())));
        else if (*shift > 0) // Leaving, it has crossed most of the square.
            QVERIFY(band.boundingRect().left() > edge / 4.0 && band.boundingRect().left() < edge);
    }

    void lightSweepBrightensTheSquare()
    {
        OfficialLogo& logo = showLogo();
        // Halfway through its crossing, the middle of the band lies inside the square.
        at(1440ms + 4500ms);
        const QPointF middle = logo.sweepBand()->boundingRect().center();
        QVERIFY(QRectF(0, 0, edge, edge).contains(middle));
        // The band is given in the square's coordinates, the picture in the widget's.
        const QPoint pixel = (middle + QPointF(glowMargin, glowMargin)).toPoint();
        const QColor lit = picture(logo).pixelColor(pixel);
        // The same pixel at 3000 ms into the cycle, past the window's end at 2340. Both moments
        // lie in the second cycle because at 1440 ms of the first the entrance would still be
        // running.
        at(3000ms + 4500ms);
        const QColor unlit = picture(logo).pixelColor(pixel);
        QVERIFY2(lit.lightness() >= unlit.lightness() + 60, qPrintable(lit.name() + QLatin1Char(' ') + unlit.name()));
    }

    void repaintsOnlyWhenThePictureChanges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("everyFrame");

        // Outside the sweep's window, with the entrance done, the breath turns so slowly at its
        // ends that ten frames show nothing new.
        QTest::newRow("breath turning in") << 11520 << false;
        // The breath turns at 17400, three times 5800, and the ten frames run from 17336 to 17480
        // around it. The sweep's cycle then stands at 3836 to 3980, clear of its window.
        QTest::newRow("breath turning out") << 17320 << false;
        // 1500 ms into the second cycle, so the band is on its way through all ten frames.
        QTest::newRow("light sweep") << 6000 << true;
        QTest::newRow("entrance") << 300 << true;
    }

    void repaintsOnlyWhenThePictureChanges()
    {
        QFETCH(int, from);
        QFETCH(bool, everyFrame);

        OfficialLogo& logo = showLogo();
        PaintCounter counter;
        logo.installEventFilter(&counter);
        at(std::chrono::milliseconds(from));
        QCoreApplication::processEvents();
        // Shows that the counter sees paints at all, before a count of zero is taken as an answer.
        QVERIFY(counter.paints > 0);

        counter.paints = 0;
        constexpr int frames = 10;
        for (int frame = 1; frame <= frames; ++frame) {
            at(std::chrono::milliseconds(from + 16 * frame));
            // Qt merges pending updates of a widget, so events are processed per frame to give
            // each frame its own paint.
            QCoreApplication::processEvents();
        }
        QCOMPARE(counter.paints, everyFrame ? frames : 0);
    }

private:
    // The window owns the logo, so the reference holds until cleanup.
    OfficialLogo& showLogo()
    {
        auto* logo = new OfficialLogo(loginStyle(false).brandBar.logo, window_.get());
        logo->show();
        // The entrance starts one turn after the first show.
        QCoreApplication::processEvents();
        return *logo;
    }

    // Sets an absolute time, then ticks so that the driver reads the clock again.
    void at(std::chrono::milliseconds time)
    {
        now_ = time;
        AnimationDriver::of(window_.get()).tick();
    }

    // The logo is a direct child of the window, so its geometry is already in window coordinates.
    void pointAt(OfficialLogo& logo)
    {
        QTest::mouseMove(window_.get(), logo.geometry().center());
    }

    void pointAway() { QTest::mouseMove(window_.get(), QPoint(window_->width() - 2, window_->height() - 2)); }

    std::unique_ptr<QWidget> window_;
    // Time on the test's clock, set back to 0 by init.
    std::chrono::milliseconds now_{};
};

QTEST_MAIN(TestOfficialLogo)
#include "tst_official_logo.moc"
