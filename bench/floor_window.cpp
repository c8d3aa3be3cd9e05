// The floor for starting: the simplest Qt Widgets program that puts a window
// with a caption on the screen. bench/responsiveness.py times it against the
// program from exec to the window being visible.
//
//   floor_window [caption]
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Floor"));
    // The size of the personal-details window, so that both ask the X server
    // for the same area.
    window.resize(441, 296);
    window.show();
    return QApplication::exec();
}
