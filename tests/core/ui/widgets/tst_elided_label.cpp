/*
 * Checks a label that shortens the text it draws to fit its width and ends it with an ellipsis.
 * The first test sizes the label by hand, with and without margins, and expects the stored text
 * and the accessible name to stay whole. The second puts it in a row too narrow for it and expects
 * it to shrink with the row.
 */
#include "core/ui/widgets/elided_label.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QTest>

using corvane::ElidedLabel;

namespace {
const QString fullText = QStringLiteral("Acme Trading and Manufacturing International");
const QString ellipsis = QStringLiteral("…");
} // namespace

class TestElidedLabel : public QObject {
    Q_OBJECT
private slots:
    void cutsTheTextToItsWidth_data()
    {
        // Percent of the label's size hint, which is read before the margins are set.
        QTest::addColumn<int>("widthShare");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<bool>("elided");
        QTest::newRow("room for all") << 100 << QMargins() << false;
        QTest::newRow("a third of the room") << 33 << QMargins() << true;
        // The label keeps its full natural width, but the margins take 40 px of it, so the text no
        // longer fits.
        QTest::newRow("room for all but the margins") << 100 << QMargins(20, 0, 20, 0) << true;
    }

    void cutsTheTextToItsWidth()
    {
        QFETCH(int, widthShare);
        QFETCH(QMargins, margins);
        QFETCH(bool, elided);
        ElidedLabel label(fullText);
        const QSize natural = label.sizeHint();
        label.setContentsMargins(margins);
        label.resize(natural.width() * widthShare / 100, natural.height());

        const QString shown = label.shownText();
        QCOMPARE(shown.endsWith(ellipsis), elided);
        QCOMPARE(shown == fullText, !elided);
        QVERIFY(label.fontMetrics().horizontalAdvance(shown) <= label.contentsRect().width());
        // Whatever is drawn, the label still holds and reads out the whole text.
        QCOMPARE(label.text(), fullText);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), fullText);
    }

    void givesWayInANarrowLayout()
    {
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new ElidedLabel(fullText, &row);
        layout->addWidget(label);
        // The label can only get this quarter of its natural width if its minimum is smaller than
        // its size hint.
        row.resize(label->sizeHint().width() / 4, label->sizeHint().height());
        row.show();
        QVERIFY(label->width() <= row.width());
        QVERIFY(label->shownText().endsWith(ellipsis));
        QCOMPARE(label->minimumSizeHint().width(), label->fontMetrics().horizontalAdvance(ellipsis));
    }
};

QTEST_MAIN(TestElidedLabel)
#include "tst_elided_label.moc"
