// Renders an SVG into square PNG files of the given sizes, for the icon
// theme folders of the installed program:
//   ./kemaris_svg2png icon.svg 16:out16.png 48:out48.png ...
// The SVG is drawn centred in the square on a transparent background, keeping
// its aspect ratio.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s icon.svg SIZE:out.png...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s as SVG\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        const qsizetype colon = arg.indexOf(':');
        bool ok = false;
        const int size = colon > 0 ? arg.left(colon).toInt(&ok) : 0;
        if (!ok || size <= 0 || colon + 1 >= arg.size()) {
            std::fprintf(stderr, "%s: expected SIZE:out.png, got %s\n", argv[0], argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QSizeF drawn = renderer.defaultSize().toSizeF().scaled(size, size, Qt::KeepAspectRatio);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2), drawn));
        painter.end();
        const QString out = QString::fromLocal8Bit(arg.mid(colon + 1));
        if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(out));
            return 1;
        }
    }
    return 0;
}
