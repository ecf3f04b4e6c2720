/*
 * Checks that text from outside is drawn as typed and never read as markup, and that labels keep
 * the colour they were given. Some tests compare rendered pictures of labels, others look inside
 * finished widgets for the label that holds the text. A long title must also be cut to fit its bar
 * without forcing the window wider.
 */
#include "core/ui/overlays/notice_overlay.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/text_field.h"
#include "core/ui/widgets/title_bar.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using corvane::ElidedLabel;
using corvane::NoticeOverlay;
using corvane::TextField;
using corvane::TitleBar;
using corvane::makeLabel;
using corvane::setLabelColor;

namespace {

const QColor ink(200, 40, 90);

QFont testFont()
{
    // A size in pixels does not vary with the screen's DPI, unlike one in points.
    QFont font;
    font.setPixelSize(22);
    font.setBold(true);
    return font;
}

QImage picture(QLabel& label, QSize size)
{
    // Images of different sizes never compare equal, so each label is brought to the same size
    // before it is drawn. grab() renders a widget even when it is not on screen.
    label.resize(size);
    return label.grab().toImage();
}

} // namespace

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void showsMarkupLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("tags and an ampersand") << QStringLiteral("<b>Acme</b> & Co");
        QTest::newRow("an image tag") << QStringLiteral("<img src=\"logo.png\">Acme");
        // Read as markup, the entity would show as a single ampersand; as plain text all five
        // characters stay.
        QTest::newRow("an entity") << QStringLiteral("<i>Acme</i> &amp; Co");
    }

    void showsMarkupLiterally()
    {
        QFETCH(QString, text);
        QWidget parent;
        QLabel* label = makeLabel(text, testFont(), ink, &parent);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);

        // It looks exactly like the characters as typed, and not like the markup they spell.
        auto* literal = new QLabel(text, &parent);
        literal->setTextFormat(Qt::PlainText);
        auto* markup = new QLabel(text, &parent);
        markup->setTextFormat(Qt::RichText);
        // With the same font and colour on both references, the text format is the only difference
        // left between them.
        for (QLabel* reference : {literal, markup}) {
            reference->setFont(testFont());
            setLabelColor(reference, ink);
        }
        const QSize size = literal->sizeHint();
        QCOMPARE(picture(*label, size), picture(*literal, size));
        // Shows that the comparison above can fail: two blank pictures would be equal, and this
        // line would catch that.
        QVERIFY(picture(*label, size) != picture(*markup, size));
    }

    void makesLabelsOfAnyKind()
    {
        QWidget parent;
        // The template argument picks the class to create, and the result comes back as a pointer
        // to that class.
        auto* label = makeLabel<ElidedLabel>(QStringLiteral("<b>Acme</b>"), testFont(), ink, &parent);
        QCOMPARE(label->parentWidget(), &parent);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->font(), testFont());
    }

    // Company names, server messages and notices reach these widgets from outside.
    void kitWidgetsShowOutsideTextLiterally_data()
    {
        using Show = std::function<void(QWidget& parent, const QString& text)>;
        // Each row stores a function that builds one widget with the text, so a single test body
        // serves them all. The parent owns what is built.
        QTest::addColumn<Show>("show");
        QTest::newRow("title bar") << Show([](QWidget& parent, const QString& text) { new TitleBar(text, &parent); });
        QTest::newRow("notice") << Show([](QWidget& parent, const QString& text) {
            (new NoticeOverlay(&parent))->showNotice(text);
        });
        QTest::newRow("text field error") << Show([](QWidget& parent, const QString& text) {
            (new TextField(QStringLiteral("Company"), &parent))->setErrorText(text);
        });
    }

    void kitWidgetsShowOutsideTextLiterally()
    {
        QFETCH(std::function<void(QWidget&, const QString&)>, show);
        const QString text = QStringLiteral("<b>Acme</b> & Co");
        QWidget parent;
        show(parent, text);
        const QList<QLabel*> labels = parent.findChildren<QLabel*>();
        // A widget may hold other labels, such as a caption, so the right one is found by its
        // exact text.
        const auto shown = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
        QVERIFY(shown != labels.end());
        QCOMPARE((*shown)->textFormat(), Qt::PlainText);
    }

    // A company names itself; a name of any length leaves the window its size.
    void titleBarCutsALongTitle()
    {
        // The 200 wide letters make the title far longer than the 600 px bar.
        const QString title = QStringLiteral("<img src=file:///etc/hostname> Acme ") + QString(200, QLatin1Char('M'));
        QWidget window;
        auto* bar = new TitleBar(title, &window);
        bar->resize(600, TitleBar::height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The bar's minimum must not follow the title, or a layout could not make the window
        // narrower than the name.
        QVERIFY(bar->minimumSizeHint().width() < 200);
        auto* label = bar->findChild<ElidedLabel*>();
        QVERIFY(label);
        QCOMPARE(label->text(), title);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->geometry().right() < bar->width());
        // The cut falls at the end: the start of the title survives, tag included, and the
        // ellipsis replaces the tail.
        QVERIFY(label->shownText().startsWith(QStringLiteral("<img src=file:///etc/hostname> Acme")));
        QVERIFY(label->shownText().endsWith(QChar(0x2026)));
    }

    void keepsItsColourWhenDisabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("insideButton");
        QTest::newRow("enabled") << true << false;
        QTest::newRow("disabled") << false << false;
        // A button's children take its ButtonText unless the label says otherwise.
        QTest::newRow("inside a button") << true << true;
    }

    void keepsItsColourWhenDisabled()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, insideButton);
        // The parent deletes the label with it at the end of each row.
        std::unique_ptr<QWidget> parent(insideButton ? new QPushButton : new QWidget);
        // A full block fills its cell, so the centre pixel is solid ink rather than the blended
        // edge of a thin stroke.
        QLabel* label = makeLabel(QStringLiteral("█"), testFont(), ink, parent.get());
        label->setEnabled(enabled);
        // For a disabled label, palette() resolves colours in the Disabled group, so the ink has
        // to be set there as well.
        QCOMPARE(label->palette().color(label->foregroundRole()), ink);
        const QImage image = picture(*label, label->sizeHint());
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), ink);
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
