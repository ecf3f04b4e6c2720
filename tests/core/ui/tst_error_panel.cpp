#include "core/ui/action_button.h"
#include "core/ui/error_panel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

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
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels)
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!panel.actionButton());
    }

    void offersItsActionOnlyWhileAvailable()
    {
        ErrorPanel panel(QStringLiteral("RETRY"));
        panel.show();
        ActionButton* action = panel.actionButton();
        QVERIFY(action);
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
