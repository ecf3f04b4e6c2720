/*
 * Opens a ModalDialog over a page and sends it clicks, keys and focus changes, checking its
 * layout, where the focus goes, what is kept from the page and when it closes. Before each case
 * init builds a fresh active window and focuses the page's button; openDialog then lays the dialog
 * over it and fills the fields that the cases use. A closed dialog is deleted on a later turn of
 * the event loop, so cases watch `dialog_` to see it go.
 */
#include "core/ui/overlays/modal_dialog.h"

#include "core/theme/theme_palette.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using corvane::ModalDialog;

// Every case opens a dialog over a page with a control and a window shortcut of its own.
class TestModalDialog : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window_;
    QPushButton* pageButton_ = nullptr;
    QShortcut* pageShortcut_ = nullptr;
    // Turns null when the dialog is deleted, where a plain pointer would dangle.
    QPointer<ModalDialog> dialog_;
    // Holds good until setContent gives the dialog another body: the old one is then deleted on a
    // later turn.
    QLineEdit* field_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;

    // A dialog with a text field in its body and two actions, "confirm" the default one.
    ModalDialog* openDialog()
    {
        auto* dialog = new ModalDialog(window_.get());
        field_ = new QLineEdit;
        cancel_ = new QPushButton(QStringLiteral("cancel"));
        confirm_ = new QPushButton(QStringLiteral("confirm"));
        cancel_->setAccessibleName(QStringLiteral("cancel"));
        confirm_->setAccessibleName(QStringLiteral("confirm"));
        // Set before open(), so the default action is there to take the focus when the dialog
        // opens.
        dialog->setContent(QStringLiteral("<b>Title</b>"), corvane::Theme::lightGold, field_, {cancel_, confirm_}, confirm_);
        dialog->open();
        dialog_ = dialog;
        return dialog;
    }

    // The click is sent to the dialog itself, because QTest delivers to the widget it is given and
    // does not look for what lies on top. The dialog covers the window from its corner, so page
    // positions hold in it unchanged.
    void pressOnPage(QPoint at) { QTest::mouseClick(dialog_.data(), Qt::LeftButton, {}, at); }

private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(900, 650);
        pageButton_ = new QPushButton(QStringLiteral("page"), window_.get());
        pageButton_->setGeometry(10, 10, 120, 40);
        pageShortcut_ = new QShortcut(QKeySequence(Qt::Key_F5), window_.get());
        // Fires with the focus anywhere in the window, so the page's shortcut is in reach of a key
        // pressed in the dialog unless the dialog stops it.
        pageShortcut_->setContext(Qt::WindowShortcut);
        window_->show();
        window_->activateWindow();
        // Focus and window shortcuts need an active window.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The focus that a closed dialog has to give back.
        pageButton_->setFocus();
    }

    void cleanup() { window_.reset(); }

    void itCoversTheHostWithACentredCardAndTakesTheFocus()
    {
        ModalDialog* dialog = openDialog();
        QCOMPARE(dialog->geometry(), window_->rect());
        const QRect card = dialog->cardGeometry();
        QCOMPARE(card.width(), ModalDialog::defaultMaxBodyWidth + 2 * ModalDialog::cardPadding);
        QCOMPARE(card.center().x(), window_->rect().center().x());
        // QRect::center() is in whole pixels, so an odd or even height can move it by one.
        QVERIFY(qAbs(card.center().y() - window_->rect().center().y()) <= 1);
        // Markup in a title is shown as written.
        QCOMPARE(dialog->title(), QStringLiteral("<b>Title</b>"));
        QCOMPARE(QApplication::focusWidget(), confirm_);

        // A narrow host keeps a margin on both sides.
        window_->resize(400, 650);
        QTRY_COMPARE(dialog->cardGeometry().width(), 400 - 2 * ModalDialog::hostMargin);
    }

    void tabCyclesAmongItsOwnControls()
    {
        openDialog();
        field_->setFocus();
        // Starting from the field, the third Tab wraps from the last action to the body and the
        // fourth goes round again to cancel_. From there Backtab returns to the field and then
        // wraps to confirm_.
        const QList<QWidget*> forward{cancel_, confirm_, field_, cancel_};
        for (QWidget* expected : forward) {
            // Sent to whatever has the focus now, as a user's key would be, since each press moves
            // it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), field_);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), confirm_);
    }

    void enterPressesTheDefaultActionFromAnyControl()
    {
        openDialog();
        QSignalSpy confirmed(confirm_, &QPushButton::clicked);
        QSignalSpy cancelled(cancel_, &QPushButton::clicked);
        // Away from the default action, so Return has to find its way from the text field to
        // confirm_, past cancel_, which is listed first.
        field_->setFocus();
        QTest::keyClick(field_, Qt::Key_Return);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(cancelled.count(), 0);
    }

    void nothingBeneathCanBeReached()
    {
        // The click below lands beside the card. Were it allowed to close the dialog, the checks
        // after it would no longer be about an open one.
        openDialog()->setClosesOnTapOutside([] { return false; });
        QSignalSpy pagePressed(pageButton_, &QPushButton::clicked);
        QSignalSpy shortcut(pageShortcut_, &QShortcut::activated);
        pressOnPage(pageButton_->geometry().center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        // The page takes the focus back: the dialog keeps it.
        pageButton_->setFocus();
        QVERIFY(dialog_->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(pagePressed.count(), 0);
        QCOMPARE(shortcut.count(), 0);

        // The same presses reach the page once the dialog has gone.
        dialog_->close();
        QTRY_VERIFY(!dialog_);
        QCOMPARE(QApplication::focusWidget(), pageButton_);
        QTest::keyClick(pageButton_, Qt::Key_F5);
        QTest::mouseClick(pageButton_, Qt::LeftButton);
        // Counts of one show that the zeros above came from the dialog and not from presses that
        // could never work.
        QCOMPARE(shortcut.count(), 1);
        QCOMPARE(pagePressed.count(), 1);
    }

    void itClosesOnlyWhenAllowed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("canClose");
        QTest::addColumn<bool>("tapOutside");
        QTest::addColumn<bool>("closes");
        // For the keys, `tapOutside` is the opposite of `canClose`, so a key that asked the wrong
        // callback would fail in both rows.
        for (const char* key : {"escape", "back", "platform back"}) {
            QTest::addRow("%s, allowed", key) << key << true << false << true;
            QTest::addRow("%s, refused", key) << key << false << true << false;
        }
        QTest::newRow("click beside, allowed") << "beside" << true << true << true;
        QTest::newRow("click beside, taps outside ignored") << "beside" << true << false << false;
        // A click beside the card needs both callbacks to agree; each of these two rows refuses
        // one of them.
        QTest::newRow("click beside, closing refused") << "beside" << false << true << false;
        QTest::newRow("click on the card") << "card" << true << true << false;
    }

    void itClosesOnlyWhenAllowed()
    {
        QFETCH(QString, how);
        QFETCH(bool, canClose);
        QFETCH(bool, tapOutside);
        QFETCH(bool, closes);
        ModalDialog* dialog = openDialog();
        dialog->setCanClose([canClose] { return canClose; });
        dialog->setClosesOnTapOutside([tapOutside] { return tapOutside; });
        QSignalSpy closed(dialog, &ModalDialog::closed);

        QWidget* focused = QApplication::focusWidget();
        // The keys go to the focused action, not to the dialog, so they have to reach it from
        // within. "platform back" sends the platform's own sequence for going back, which need not
        // be Key_Back. The click at (5, 5) misses both the card and the page's button, which
        // begins at (10, 10); the last one lands just inside the card's corner.
        if (how == QLatin1String("escape"))
            QTest::keyClick(focused, Qt::Key_Escape);
        else if (how == QLatin1String("back"))
            QTest::keyClick(focused, Qt::Key_Back);
        else if (how == QLatin1String("platform back"))
            QTest::keySequence(focused, QKeySequence(QKeySequence::Back));
        else if (how == QLatin1String("beside"))
            pressOnPage(QPoint(5, 5));
        else
            pressOnPage(dialog->cardGeometry().topLeft() + QPoint(4, 4));

        // Read without waiting: the signal and isOpen() must change during the press itself, and
        // only the deletion may come later.
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(dialog->isOpen(), !closes);
        if (closes) {
            QTRY_VERIFY(!dialog_);
            QCOMPARE(QApplication::focusWidget(), pageButton_);
        }
    }

    void aRebuildWhileOpenKeepsTheFocusOnTheSameAction()
    {
        ModalDialog* dialog = openDialog();
        QSignalSpy closed(dialog, &ModalDialog::closed);
        const int heightWithField = dialog->cardGeometry().height();
        // Moves the focus off the default action, so keeping it can be told from merely focusing
        // the default again.
        cancel_->setFocus();
        const QPointer<QWidget> oldBody = field_;
        // A new object with the text and accessible name of the focused cancel_. It is listed
        // second where cancel_ was first, and it is not the default, so neither its place nor its
        // role can explain the focus landing on it.
        auto* again = new QPushButton(QStringLiteral("cancel"));
        again->setAccessibleName(QStringLiteral("cancel"));
        auto* other = new QPushButton(QStringLiteral("other"));
        auto* shortBody = new QWidget;
        // Far lower than a text field, so the card has to shrink.
        shortBody->setFixedHeight(4);
        dialog->setContent(QStringLiteral("Second"), corvane::Theme::error, shortBody, {other, again}, other);
        QCOMPARE(dialog->title(), QStringLiteral("Second"));
        QCOMPARE(QApplication::focusWidget(), again);
        QCOMPARE(dialog->actions(), (std::vector<QAbstractButton*>{other, again}));
        // The card fits its new content at once.
        QVERIFY(dialog->cardGeometry().height() < heightWithField);
        // The replaced body is deleted on a later turn, not inside setContent.
        QTRY_VERIFY(!oldBody);

        // When the focused action is gone, the focus goes to the new default one.
        dialog->setContent(QStringLiteral("Third"), corvane::Theme::error, nullptr, {other}, other);
        QCOMPARE(QApplication::focusWidget(), other);
        QVERIFY(dialog->isOpen());
        // Two rebuilds have passed without counting as a closing.
        QCOMPARE(closed.count(), 0);
    }

    void itReportsItsClosingOnceWhenItsHostGoes()
    {
        ModalDialog* dialog = openDialog();
        int reports = 0;
        // Counted in a local, because `dialog` may not be used once its window is gone.
        connect(dialog, &ModalDialog::closed, this, [&reports] { ++reports; });
        // Destroys the window with the dialog still open. The report must come during this call,
        // as nothing waits for it afterwards; cleanup then finds an empty pointer and does
        // nothing.
        window_.reset();
        QCOMPARE(reports, 1);
    }
};

QTEST_MAIN(TestModalDialog)
#include "tst_modal_dialog.moc"
