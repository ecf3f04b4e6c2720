#include "core/ui/effects/cached_layer.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using corvane::CachedLayer;

namespace {

// A layer that counts how often it is drawn, with a marker in its bottom-right corner.
class CountingLayer : public CachedLayer {
public:
    using CachedLayer::CachedLayer;

    mutable int paints = 0;
    mutable QList<qreal> ratios;

protected:
    void paintLayer(QPainter& painter, QSizeF size) const override
    {
        ++paints;
        ratios.append(painter.device()->devicePixelRatioF());
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::darkBlue);
        painter.fillRect(QRectF(size.width() - 4, size.height() - 4, 4, 4), Qt::yellow);
    }
};

// Repaints `layer` at once, as a window system expose would.
void repaint(CachedLayer& layer)
{
    layer.repaint();
    QCoreApplication::processEvents();
}

QScreen* screenAt(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

} // namespace

class TestCachedLayer : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        layer_ = std::make_unique<CountingLayer>();
        layer_->resize(120, 80);
        layer_->show();
        QVERIFY(QTest::qWaitForWindowExposed(layer_.get()));
        repaint(*layer_);
        layer_->paints = 0;
        layer_->ratios.clear();
    }

    void cleanup() { layer_.reset(); }

    void repaintsFromTheCacheAtTheSameSize()
    {
        const QImage first = layer_->grab().toImage();
        for (int i = 0; i < 3; ++i)
            repaint(*layer_);
        layer_->update(QRect(10, 10, 20, 20));
        QCoreApplication::processEvents();
        QCOMPARE(layer_->paints, 0);
        QCOMPARE(layer_->grab().toImage(), first);
    }

    void paintsAgainForANewSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider") << QSize(121, 80);
        QTest::newRow("shorter") << QSize(120, 60);
    }

    void paintsAgainForANewSize()
    {
        QFETCH(QSize, size);
        layer_->resize(size);
        repaint(*layer_);
        QCOMPARE(layer_->paints, 1);
        repaint(*layer_);
        QCOMPARE(layer_->paints, 1);
        // The picture follows the new size: the marker sits in the new corner.
        const QImage image = layer_->grab().toImage();
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::yellow));
    }

    void paintsAgainForANewPixelRatio_data()
    {
        QTest::addColumn<QSize>("sharpSize");
        QTest::newRow("same size") << QSize(120, 80);
        // Half the size at twice the ratio: as many pixels as before, yet a different picture.
        QTest::newRow("same pixels") << QSize(60, 40);
    }

    void paintsAgainForANewPixelRatio()
    {
        QFETCH(QSize, sharpSize);
        QScreen* sharp = screenAt(2);
        QScreen* plain = screenAt(1);
        QVERIFY(sharp && plain);
        moveTo(sharp, sharpSize);
        QTRY_COMPARE(layer_->devicePixelRatioF(), 2.0);
        repaint(*layer_);
        repaint(*layer_);
        QCOMPARE(layer_->ratios, QList<qreal>{2.0});

        moveTo(plain, QSize(120, 80));
        QTRY_COMPARE(layer_->devicePixelRatioF(), 1.0);
        repaint(*layer_);
        QCOMPARE(layer_->ratios, (QList<qreal>{2.0, 1.0}));
    }

private:
    // Hidden while it changes screen and size, so that it is next painted in its new state only.
    void moveTo(QScreen* screen, QSize size)
    {
        layer_->hide();
        layer_->windowHandle()->setScreen(screen);
        layer_->resize(size);
        layer_->show();
    }

    std::unique_ptr<CountingLayer> layer_;
};

// Two offscreen screens, one at twice the pixel density, so that a window can move between them.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "plain", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1},
        {"name": "sharp", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 2}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestCachedLayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cached_layer.moc"
