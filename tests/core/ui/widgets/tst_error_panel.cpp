/*
 * Exercises a panel that shows a failure message and, when given a caption, a button to act on it.
 * The tests cover three things: the message appears as plain text, its label grows with the
 * wrapped lines, and clicks on the button are reported only while the action is available. The
 * layout test needs a shown window, because the label's size is settled by the column around it.
 */
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/error_panel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

using corvane::ActionButton;
using corvane::ErrorPanel;

class TestErrorPanel : public QObject {
    Q_OBJECT
private slots:
    void showsTheMessageAsWritten()
    {
        // Failure messages can come from a server: markup in them is shown, never obeyed.
        const QString message = QStringLiteral("<b>Acme</b> & Co: <a href=\"https://evil.test\">retry here</a>");
        ErrorPanel panel(std::nullopt);
        panel.setMessage(message);
        QCOMPARE(panel.message(), message);
        QCOMPARE(panel.accessibleName(), message);
        const QList<QLabel*> labels = panel.findChildren<QLabel*>();
        // Without this check the loop below would pass on a panel that has no labels at all.
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels)
            QCOMPARE(label->textFormat(), Qt::PlainText);
        // A panel built with no caption has no button, and the accessor returns null.
        QVERIFY(!panel.actionButton());
    }

    // In a column as narrow as a card, the panel is as tall as its message's lines, and a word
    // longer than a line wraps inside it instead of running out of the panel.
    void takesAsManyLinesAsItsMessageNeeds_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines"); // none: several, as the line breaks fall
        QTest::newRow("one line") << QStringLiteral("Wrong password.") << 1;
        QTest::newRow("two lines") << QStringLiteral("No active account found with the given credentials.") << 2;
        // 300 letters with nowhere to break between words. The 0 skips the exact count and asks
        // for more than two line heights instead.
        QTest::newRow("one long word") << QString(300, QLatin1Char('x')) << 0;
    }

    void takesAsManyLinesAsItsMessageNeeds()
    {
        QFETCH(QString, message);
        QFETCH(int, lines);
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        auto* panel = new ErrorPanel(std::nullopt);
        layout->addWidget(panel);
        layout->addStretch();
        panel->setMessage(message);
        column.resize(367, 400);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));

        QLabel* label = panel->findChild<QLabel*>(QStringLiteral("errorMessage"));
        QVERIFY(label);
        QCOMPARE(panel->message(), message);
        const int lineHeight = label->fontMetrics().lineSpacing();
        // The label must get at least the height its text takes at the width the layout gave it,
        // or the last lines would be cut off.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1 px, its lines take %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
        // Room for the expected lines but not for one more: for 2 lines with a spacing of 16 px,
        // heights from 32 to 47 pass and 48 fails.
        if (lines > 0)
            QVERIFY2(label->height() >= lines * lineHeight && label->height() < (lines + 1) * lineHeight,
                     qPrintable(QStringLiteral("%1 px for %2 lines of %3").arg(label->height()).arg(lines).arg(lineHeight)));
        else
            QVERIFY(label->height() > 2 * lineHeight);
        // QRect::right() is x + width - 1, so a label that ends flush with the panel still passes.
        QVERIFY(label->geometry().right() < panel->width());
    }

    void offersItsActionOnlyWhileAvailable()
    {
        ErrorPanel panel(QStringLiteral("RETRY"));
        panel.show();
        ActionButton* action = panel.actionButton();
        QVERIFY(action);
        // The spy counts across both clicks, so the total goes from 0 to 1.
        QSignalSpy triggered(&panel, &ErrorPanel::actionTriggered);

        panel.setActionAvailable(false);
        QTest::mouseClick(action, Qt::LeftButton);
        QCOMPARE(triggered.size(), 0);

        panel.setActionAvailable(true);
        QTest::mouseClick(action, Qt::LeftButton);
        QCOMPARE(triggered.size(), 1);
    }
};

QTEST_MAIN(TestErrorPanel)
#include "tst_error_panel.moc"
