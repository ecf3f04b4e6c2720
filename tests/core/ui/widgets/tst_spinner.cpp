/*
 * Checks that a spinner turns, and keeps its window's animation driver ticking, only while it is
 * visible. The test replaces the driver's clock with a variable and calls tick() itself, so each
 * grabbed frame belongs to an exact time.
 */
#include "core/ui/animation/animation_driver.h"
#include "core/ui/widgets/spinner.h"

#include <QTest>

#include <optional>

using corvane::AnimationDriver;
using corvane::Spinner;
using namespace std::chrono_literals;

// Lets QTest store the optional in a data column and fetch it again.
Q_DECLARE_METATYPE(std::optional<Spinner::Look>)

class TestSpinner : public QObject {
    Q_OBJECT
private slots:
    void turnsOnlyWhileShown_data()
    {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<std::optional<Spinner::Look>>("look");
        // An empty look selects the constructor that takes only a diameter and a colour.
        QTest::newRow("faint ring with a short arc") << 16 << std::optional<Spinner::Look>();
        QTest::newRow("long arc alone")
            << 36 << std::optional<Spinner::Look>(Spinner::Look{.stroke = 3.5, .arcDegrees = 270, .padding = 1.75});
    }

    void turnsOnlyWhileShown()
    {
        QFETCH(int, diameter);
        QFETCH(std::optional<Spinner::Look>, look);
        QWidget window;
        std::chrono::milliseconds now{};
        AnimationDriver& driver = AnimationDriver::of(&window);
        driver.setClock([&now] { return std::chrono::nanoseconds(now); });
        auto* spinner = look ? new Spinner(diameter, Qt::white, *look, &window) : new Spinner(diameter, Qt::white, &window);
        QVERIFY(!driver.isTicking());

        window.show();
        QVERIFY(spinner->isTurning());
        QVERIFY(driver.isTicking());
        const QImage start = spinner->grab().toImage();
        // A quarter of the 1100 ms turn, so the arc must have moved.
        now = 275ms;
        driver.tick();
        QVERIFY(spinner->grab().toImage() != start);
        now = 1100ms; // one full turn
        driver.tick();
        QCOMPARE(spinner->grab().toImage(), start);

        spinner->hide();
        QVERIFY(!spinner->isTurning());
        QVERIFY(!driver.isTicking());
        spinner->show();
        QVERIFY(spinner->isTurning());
        // Hiding the window also hides the spinner, though nobody called hide() on the spinner
        // itself.
        window.hide();
        QVERIFY(!spinner->isTurning());
        QVERIFY(!driver.isTicking());
    }
};

QTEST_MAIN(TestSpinner)
#include "tst_spinner.moc"
