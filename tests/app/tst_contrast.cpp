// Every window reads on every desktop: on a light one, a dark one (KDE's,
// GNOME's, Windows'), a grey one and a high-contrast one either way
// round, every text stands out from what it is drawn on by WCAG's contrast
// ratio: 4.5:1, or 3:1 for large text. The colour of a text is the pen Qt draws it with;
// what it stands on is the colour that most of its box's edge shows in
// the window's picture.
#include "app/programwide.h"
#include "forms/formkit.h"
#include "lifecycle/programwindows.h"
#include "support/fakedesktop.h"
#include "support/windowtesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextItem>

#include <utility>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A text as Qt draws it: where (in the coordinates of the widget painted),
// in which colour and font.
struct TextDrawn {
    QString text;
    QRectF box;
    QColor colour;
    QFont font;
};

// A paint device that keeps the texts drawn on it and nothing else.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(const QWidget *like) : m_like(like) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<TextDrawn> texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_like->width();
        case PdmHeight:
            return m_like->height();
        case PdmWidthMM:
            return m_like->widthMM();
        case PdmHeightMM:
            return m_like->heightMM();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_like->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_like->logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return m_like->depth();
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawRects(const QRectF *, int) override {}
        void drawLines(const QLineF *, int) override {}
        void drawEllipse(const QRectF &) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            texts.append(
                {item.text(), painter()->combinedTransform().mapRect(box), painter()->pen().color(), item.font()});
        }
        Type type() const override { return User; }

        QList<TextDrawn> texts;
    };

    const QWidget *m_like;
    mutable Engine m_engine;
};

// WCAG's large text: 18 points, or 14 points bold.
bool isLarge(const QFont &font)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return points >= 18 || (points >= 14 && font.bold());
}

// The colour most of the rectangle's edge shows in the picture: what the
// text in it is drawn on, which its letters seldom reach.
QColor groundUnder(const QImage &picture, const QRect &rect)
{
    QHash<QRgb, int> counts;
    const QRect inside = rect & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const bool edgeRow = y == inside.top() || y == inside.bottom();
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (edgeRow || x == inside.left() || x == inside.right())
                ++counts[picture.pixel(x, y) | 0xff000000];
        }
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}

// Every text a person reads in the window that does not stand out from
// what it stands on, described.
QStringList unreadableTexts(QWidget *window)
{
    const QImage picture = window->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    QStringList unreadable;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // A disabled control need not read (WCAG), and one outside its
        // frame or under another is not seen.
        if (!widget->isVisible() || !widget->isEnabled() || widget->visibleRegion().isEmpty())
            continue;
        TextRecorder recorder(widget);
        widget->render(&recorder, QPoint(), QRegion(), {});
        const QRect seen = widget->visibleRegion().boundingRect();
        for (const TextDrawn &drawn : recorder.texts()) {
            if (drawn.text.trimmed().isEmpty())
                continue;
            const QRect box = drawn.box.toAlignedRect() & seen;
            // Left out where another control lies over it.
            if (box.isEmpty() || window->childAt(widget->mapTo(window, box.center())) != widget)
                continue;
            if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
                const QAction *entry = bar->actionAt(box.center());
                if (entry && !entry->isEnabled())
                    continue;
            }
            const QRect inPicture(QPointF(widget->mapTo(window, box.topLeft()) * scale).toPoint(), box.size() * scale);
            const QColor ground = groundUnder(picture, inPicture);
            const double ratio = ContrastRatio(drawn.colour, ground);
            const double least = isLarge(drawn.font) ? 3.0 : 4.5;
            if (ratio < least) {
                unreadable << u"%1 \"%2\": %3 on %4, %5:1"_s.arg(
                    widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                   : widget->objectName(),
                    drawn.text.left(30), drawn.colour.name(), ground.name(), QString::number(ratio, 'f', 2));
            }
        }
    }
    unreadable.removeDuplicates();
    return unreadable;
}

// A desktop's palette from its main colours: its windows, buttons and
// boxes, each with its text, and the selection.
QPalette desktopPalette(const QColor &window, const QColor &windowText, const QColor &button, const QColor &buttonText,
                        const QColor &base, const QColor &text, const QColor &highlight, const QColor &highlightedText)
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, window},
        {QPalette::WindowText, windowText},
        {QPalette::Button, button},
        {QPalette::ButtonText, buttonText},
        {QPalette::Light, button.lighter(150)},
        {QPalette::Midlight, button.lighter(125)},
        {QPalette::Mid, button.darker(150)},
        {QPalette::Dark, button.darker(200)},
        {QPalette::Shadow, Qt::black},
        {QPalette::Base, base},
        {QPalette::AlternateBase, base},
        {QPalette::Text, text},
        {QPalette::BrightText, Qt::white},
        {QPalette::PlaceholderText, QColor(text.red(), text.green(), text.blue(), 128)},
        {QPalette::Highlight, highlight},
        {QPalette::HighlightedText, highlightedText},
        {QPalette::ToolTipBase, window},
        {QPalette::ToolTipText, windowText},
        {QPalette::Link, highlight},
        {QPalette::LinkVisited, highlight},
    };
    for (const auto &[role, colour] : roles)
        palette.setColor(role, colour);
    const QColor grey =
        QColor::fromRgbF(float(windowText.redF() + window.redF()) / 2, float(windowText.greenF() + window.greenF()) / 2,
                         float(windowText.blueF() + window.blueF()) / 2);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
    FakeDesktop desktop;
    QTemporaryDir scratch;
    QPalette lightPalette;

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
        SetProgramWideSettings();
        Desktop::install(&desktop);
        lightPalette = QApplication::palette();
    }
    void cleanup()
    {
        UnloadEverything(desktop);
        QApplication::setPalette(lightPalette);
    }

    void ratio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        // WCAG's own example of a pair that just fails: #777777 on white.
        QTest::newRow("grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    }
    // The contrast ratio as WCAG 2 defines it.
    void ratio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(std::round(ContrastRatio(a, b) * 100) / 100, ratio);
    }

    void readableOn_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QString>("change"); // "none", "lighter" or "darker"
        QTest::newRow("light button face") << QColor(0xef, 0xef, 0xef) << u"none"_s;
        QTest::newRow("white") << QColor(Qt::white) << u"none"_s;
        QTest::newRow("silver") << QColor(0xc0, 0xc0, 0xc0) << u"none"_s;
        QTest::newRow("dark button face") << QColor(0x31, 0x36, 0x3b) << u"lighter"_s;
        QTest::newRow("black") << QColor(Qt::black) << u"lighter"_s;
        QTest::newRow("mid grey, white too faint") << QColor(0x80, 0x80, 0x80) << u"darker"_s;
    }
    // The promotions' blue stays where it reads; elsewhere it moves towards
    // white or black, still a blue, no further than it takes to read.
    void readableOn()
    {
        QFETCH(QColor, ground);
        QFETCH(QString, change);
        const QColor blue(0, 0, 255);
        const QColor readable = ReadableOn(blue, ground);
        QVERIFY2(ContrastRatio(readable, ground) >= 4.5, qPrintable(readable.name()));
        if (change == u"none"_s) {
            QCOMPARE(readable, blue);
            return;
        }
        QCOMPARE(readable.red(), readable.green());
        QVERIFY(readable.blue() > readable.red());
        if (change == u"lighter"_s) {
            QVERIFY(readable.red() > 0);
            // One step less and it would not read.
            const QColor less(readable.red() - 1, readable.green() - 1, 255);
            QVERIFY2(ContrastRatio(less, ground) < 4.5, qPrintable(less.name()));
        } else {
            QCOMPARE(readable.red(), 0);
            QVERIFY(readable.blue() < 255);
            const QColor less(0, 0, readable.blue() + 1);
            QVERIFY2(ContrastRatio(less, ground) < 4.5, qPrintable(less.name()));
        }
    }

    void everyTextReads_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPalette>("palette"); // an empty one: the light one of the test's platform
        const struct {
            const char *name;
            QPalette palette;
        } desktops[] = {
            {"light", QPalette()},
            {"dark, KDE", desktopPalette(QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1), QColor(0x31, 0x36, 0x3b),
                                         QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29), QColor(0xef, 0xf0, 0xf1),
                                         QColor(0x3d, 0xae, 0xe9), QColor(0xef, 0xf0, 0xf1))},
            {"dark, GNOME", desktopPalette(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x37, 0x37, 0x37),
                                           QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d), QColor(0xee, 0xee, 0xec),
                                           QColor(0x15, 0x53, 0x9e), QColor(0xff, 0xff, 0xff))},
            {"dark, Windows",
             desktopPalette(QColor(0x1e, 0x1e, 0x1e), QColor(0xff, 0xff, 0xff), QColor(0x3c, 0x3c, 0x3c),
                            QColor(0xff, 0xff, 0xff), QColor(0x2d, 0x2d, 0x2d), QColor(0xff, 0xff, 0xff),
                            QColor(0x00, 0x78, 0xd4), QColor(0xff, 0xff, 0xff))},
            {"grey, qt6ct's dusk",
             desktopPalette(QColor(0x7f, 0x7f, 0x7f), Qt::black, QColor(0x7f, 0x7f, 0x7f), Qt::black,
                            QColor(0x7f, 0x7f, 0x7f), Qt::black, QColor(0x30, 0x8c, 0xc6), Qt::white)},
            {"high contrast, light on dark", desktopPalette(Qt::black, Qt::white, Qt::black, Qt::white, Qt::black,
                                                            Qt::white, QColor(0x1a, 0xeb, 0xff), Qt::black)},
            {"high contrast, dark on light", desktopPalette(Qt::white, Qt::black, Qt::white, Qt::black, Qt::white,
                                                            Qt::black, QColor(0x37, 0x00, 0x6e), Qt::white)},
        };
        for (const ProgramWindow &window : ProgramWindows()) {
            for (const auto &desktop : desktops)
                QTest::addRow("%s, %s", qPrintable(window.name), desktop.name) << window.name << desktop.palette;
        }
    }
    // Every text of every window, its boxes holding a text and its lists
    // open, stands out from what it is drawn on.
    void everyTextReads()
    {
        QFETCH(QString, window);
        QFETCH(QPalette, palette);
        if (palette.resolveMask() != 0)
            QApplication::setPalette(palette);
        QWidget *shown = nullptr;
        for (const ProgramWindow &entry : ProgramWindows()) {
            if (entry.name == window)
                shown = &entry.bringUp();
        }
        QVERIFY(shown);
        // What a person types shows in the boxes as their texts do.
        for (auto *box : shown->findChildren<QLineEdit *>()) {
            if (box->text().isEmpty())
                box->setText(u"Ann"_s);
        }
        QStringList unreadable = unreadableTexts(shown);
        for (auto *list : shown->findChildren<QComboBox *>()) {
            list->showPopup();
            unreadable << unreadableTexts(list->view()->window());
            list->hidePopup();
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u"\n"_s)));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
