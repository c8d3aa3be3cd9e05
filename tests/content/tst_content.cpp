/*
 * Checks the program's built-in content against fixed expectations. Each sign's deity and people
 * paragraphs must open with known words and stay near a known length. Each portrait must be drawn
 * on its background colour and differ from every other one. The program icon must come in four
 * sizes, and the exit promotion and slogan must keep their set shape. With KEMARIS_SVG the
 * portraits and icon are checked as SVG drawings; otherwise the portraits are checked as pictures
 * drawn ahead for a list of scales.
 */
#include "content/brand.h"
#include "content/content.h"
#include "engine/sign.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPainter>
#ifdef KEMARIS_SVG
#include <QSvgRenderer>
#endif
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// Registering Sign lets it serve as a QTest data column in portraits_data and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Sign)

class TestContent : public QObject {
    Q_OBJECT
private slots:
    void paragraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("length");
        // Each row gives, for one sign, the opening words and the expected length in characters of
        // its deity description and of its people paragraph.
        const struct {
            Sign sign;
            const char *deityOpening;
            int deityLength;
            const char *peopleOpening;
            int peopleLength;
        } rows[] = {
            {Sign::AmonRa, "The principal god of Egypt is Ra", 286, "People born under Ra are known to be", 646},
            {Sign::Anubis, "Anubis symbolizes the head of a wild dog.", 230,
             "The Anubis people are very clever and full", 724},
            {Sign::Bastet, "Bastet is the goddess who has the body", 382, "The Bastet people are always on the search",
             649},
            {Sign::Geb, "The rising wet clouds gave birth to the", 327, "The Geb people are well known for their", 596},
            {Sign::Horus, "Horus is the vengeful bird god. He possesses", 343,
             "Horus people are people who have very strong", 589},
            {Sign::Isis, "The supreme messenger of life, Isis is always", 315,
             "Isis people are known to be very hospitable.", 393},
            {Sign::Mut, "Mut is one of the age old goddess", 347, "The Mut people are basically inclined towards the",
             664},
            {Sign::TheNile, "It is known by all of us that", 304, "The Nile people are generally famous as being", 534},
            {Sign::Osiris, "According to the Egyptians, Osiris came into existence", 291,
             "Osiris people are generally double personality people. As", 317},
            {Sign::Sekhmet, "The Sekhmet is known to be the symbol", 301,
             "The Sekhmet people can be extremes. They can", 492},
            {Sign::Seth, "The god of solitude is Seth as per", 319, "The Seth people always seek changes in life.",
             617},
            {Sign::Thoth, "Thoth the bird-god is quite modest. He provides", 289,
             "Thoth people are basically innocent type and have", 681},
        };
        // Each sign yields two rows, named by its display name plus "deity" or "people", so the
        // twelve table rows make 24 test rows.
        for (const auto &r : rows) {
            const SignProfile p = ProfileOf(r.sign);
            const QByteArray name = DisplayName(r.sign).toUtf8();
            QTest::addRow("%s deity", name.constData()) << p.DeityDescription << r.deityOpening << r.deityLength;
            QTest::addRow("%s people", name.constData()) << p.Characteristics << r.peopleOpening << r.peopleLength;
        }
    }
    void paragraphs()
    {
        QFETCH(QString, text);
        QFETCH(QString, opening);
        QFETCH(int, length);
        QVERIFY2(text.startsWith(opening), qPrintable(text.left(60)));
        // The tolerance is a tenth of the expected length, using integer division: for 286 it is
        // 28, so sizes from 258 to 314 pass.
        QVERIFY2(qAbs(text.size() - length) <= length / 10, qPrintable(QString::number(text.size())));
        // A paragraph must be one line with no surrounding whitespace, so a stray line break or
        // padding in the content fails here.
        QVERIFY(!text.contains(u'\n') && !text.contains(u'\r'));
        QCOMPARE(text, text.trimmed());
    }

    void portraits_data()
    {
        QTest::addColumn<Sign>("sign");
        for (const Sign sign : AllSigns)
            QTest::newRow(DisplayName(sign).toUtf8().constData()) << sign;
    }
    // Each portrait is a valid drawing for the 116 x 180 frame on the
    // portrait background, and not a copy of another one. Drawn at build
    // time, it is there at each display scale, at that scale's size.
    void portraits()
    {
        QFETCH(Sign, sign);
#ifdef KEMARIS_SVG
        QSvgRenderer renderer(PortraitPath(sign));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), QSize(116, 180));
        QImage image(116, 180, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QList<QImage> images{image};
#else
        QList<QImage> images;
        // Each drawn picture must report the scale asked for and be the 116 x 180 frame times that
        // scale, rounded by toSize: at 1.25 that is 145 x 225.
        for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
            const Content::DrawnPicture drawn = Content::PortraitPicture(PortraitPath(sign), scale);
            QCOMPARE(drawn.scale, scale);
            const QImage image(drawn.path);
            QCOMPARE(image.size(), (QSizeF(116, 180) * scale).toSize());
            images << image;
        }
#endif
        for (const QImage &image : images) {
            // The pixels one in from the top-left and bottom-right corners must show the
            // background colour, so the drawing keeps that colour at its edges.
            QCOMPARE(QColor(image.pixel(1, 1)), QColor(228, 226, 216));
            QCOMPARE(QColor(image.pixel(image.width() - 2, image.height() - 2)), QColor(228, 226, 216));
            // Something is drawn over the background: at least a fifth of the frame.
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    drawn += QColor(image.pixel(x, y)) != QColor(228, 226, 216);
            // This is integer division: for a 116 x 180 image, 20880 / 5 = 4176, so more than 4176
            // pixels must differ from the background.
            QVERIFY2(drawn > image.width() * image.height() / 5, qPrintable(QString::number(drawn)));
        }
    }

#ifndef KEMARIS_SVG
    // A screen between the scales the portraits were drawn for gets the
    // next larger (scaled down, it stays sharp); one beyond them the largest.
    void portraitForScreenScale_data()
    {
        QTest::addColumn<qreal>("screenScale");
        QTest::addColumn<qreal>("drawnFor");
        QTest::newRow("100%") << 1.0 << 1.0;
        // A scale between two drawn ones gets the next larger: 1.1 gets 1.25. Beyond the largest,
        // 4.0 gets 3.0; below the smallest, 0.5 gets 1.0.
        QTest::newRow("110%") << 1.1 << 1.25;
        QTest::newRow("125%") << 1.25 << 1.25;
        QTest::newRow("200%") << 2.0 << 2.0;
        QTest::newRow("260%") << 2.6 << 3.0;
        QTest::newRow("400%") << 4.0 << 3.0;
        QTest::newRow("below 100%") << 0.5 << 1.0;
    }
    void portraitForScreenScale()
    {
        QFETCH(qreal, screenScale);
        QFETCH(qreal, drawnFor);
        const Content::DrawnPicture drawn = Content::PortraitPicture(PortraitPath(Sign::Geb), screenScale);
        QCOMPARE(drawn.scale, drawnFor);
        // The chosen picture must exist as a file, not merely be named.
        QVERIFY2(QFile::exists(drawn.path), qPrintable(drawn.path));
    }
#endif

    void portraitsAreDistinct()
    {
        QSet<QByteArray> seen;
        for (const Sign sign : AllSigns) {
#ifdef KEMARIS_SVG
            QFile file(PortraitPath(sign));
#else
            QFile file(Content::PortraitPicture(PortraitPath(sign), 1.0).path);
#endif
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Two portraits with identical bytes give the same SHA-256 hash and collapse into one
            // set entry, so the count below would fall short of SignCount.
            seen.insert(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        }
        QCOMPARE(seen.size(), SignCount);
    }

    void icon()
    {
#ifdef KEMARIS_SVG
        QSvgRenderer renderer(QString::fromUtf8(KEMARIS_ICON_SVG));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize().width(), renderer.defaultSize().height());
#endif
        // Drawn at build time at the sizes a window icon is offered in.
        QList<int> sizes;
        for (const Content::IconPixels &picture : Content::ProgramIconPixels()) {
            sizes << picture.size;
            // The pixels are read as size x size values, with the product taken in qsizetype.
            // Every size must have at least one fully opaque pixel, so a blank icon fails.
            const quint32 *end = picture.argb + qsizetype(picture.size) * picture.size;
            QVERIFY(std::any_of(picture.argb, end, [](quint32 pixel) { return qAlpha(pixel) == 255; }));
        }
        // The sizes must appear in exactly this order and number.
        QCOMPARE(sizes, (QList<int>{16, 32, 48, 64}));
    }

    void exitPromoText()
    {
        const QString text = Content::ExitPromoText();
        QCOMPARE(text.size(), 615);
        QVERIFY(text.startsWith(u"If you have enjoyed this software you will"));
        QVERIFY(text.contains(Brand::MakerName));
        // Two paragraphs, held apart by a run of 61 spaces and nothing else.
        const QStringList paragraphs = text.split(QString(61, u' '));
        QCOMPARE(paragraphs.size(), 2);
        for (const QString &p : paragraphs) {
            QVERIFY(!p.isEmpty());
            QCOMPARE(p, p.trimmed());
            // No double space may remain inside a paragraph, so the 61-space run is the only wide
            // gap in the text.
            QVERIFY(!p.contains(u"  "));
        }
    }

    void slogan()
    {
        const QString slogan = Brand::Slogan();
        // The slogan must end with the board's domain followed by " Now", on one line.
        QVERIFY(slogan.endsWith(Brand::BoardDomain + u" Now"_s));
        QVERIFY(!slogan.contains(u'\n'));
    }
};

QTEST_MAIN(TestContent)
#include "tst_content.moc"
