// Asking for a missing family's stand-in by name gives the typeface Qt
// itself falls back to: the windows look the same either way.
#include "forms/fontstandins.h"
#include "forms/formkit.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// This draws a fixed sample in the font onto a white 420 by 40 image. QImage equality compares
// size, format and every pixel, so two fonts can be compared by what they draw.
QImage drawn(const QFont &font)
{
    QImage image(420, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, u"Please Fill in Your Personal Details 0123"_s);
    return image;
}

} // namespace

class TestFontStandIns : public QObject {
    Q_OBJECT

private slots:
    // The font configuration is read once, before any row calls FormFont.
    void initTestCase() { ReadFontConfiguration(); }

    void sameTypefaceAsQtPicks_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        // Rows cover both families at each size and style listed, including the fractional 8.25
        // points.
        for (const QString &family : {u"Verdana"_s, u"MS Sans Serif"_s}) {
            QTest::addRow("%s 8.25", qPrintable(family)) << family << 8.25 << false << false;
            QTest::addRow("%s 8.25 bold", qPrintable(family)) << family << 8.25 << true << false;
            QTest::addRow("%s 9 bold underlined", qPrintable(family)) << family << 9.0 << true << true;
            QTest::addRow("%s 18", qPrintable(family)) << family << 18.0 << false << false;
        }
    }
    void sameTypefaceAsQtPicks()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);

        // `asked` is the font the forms get from FormFont, and `plain` is a QFont that names the
        // same family directly, leaving the fallback to Qt.
        const QFont asked = FormFont(family, points, bold, underline);
        QFont plain(family);
        plain.setPointSizeF(points);
        plain.setBold(bold);
        plain.setUnderline(underline);

        // QFontInfo reports the font that was actually matched, not the one that was requested.
        const QFontInfo got(asked), qtPicks(plain);
        QCOMPARE(got.family(), qtPicks.family());
        QCOMPARE(got.styleName(), qtPicks.styleName());
        QCOMPARE(got.bold(), qtPicks.bold());
        QCOMPARE(got.pointSizeF(), qtPicks.pointSizeF());
        // Comparing the drawn pixels catches any difference in the rendered text that the compared
        // fields do not show.
        QCOMPARE(drawn(asked), drawn(plain));
    }
};

QTEST_MAIN(TestFontStandIns)
#include "tst_fontstandins.moc"
