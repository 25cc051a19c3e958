/*
 * Compares LoadBitmapResource with QImage's own reader on three Qt resources, one of them an icon
 * rather than a bitmap. Both results are converted to ARGB32 so that differing native formats do
 * not matter. The size is compared first, so a failed load, which gives an empty image, fails on
 * the size before the pixels are compared.
 */
#include <QImage>
#include <QTest>

#include "window/bitmap_resource.h"

// The quick bitmap decoder must show exactly what the general image reader shows.
class BitmapResourceTest : public QObject {
  Q_OBJECT

 private slots:
  void matchesTheGeneralReader_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("animal picture") << ":/pictures/bildtafel.bmp" << QSize(809, 467);
    QTest::newRow("snake") << ":/pictures/schlangenbild.bmp" << QSize(65, 590);
    QTest::newRow("icon, not a bitmap") << ":/pictures/fenstersymbol.ico" << QSize(32, 32);
  }

  void matchesTheGeneralReader() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage quick = LoadBitmapResource(path).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage general = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(quick.size(), size);
    QCOMPARE(quick, general);
  }
};

QTEST_MAIN(BitmapResourceTest)
#include "bitmap_resource_test.moc"
