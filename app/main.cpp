#include "content/brand.h"
#include "content/content.h"
#include "lifecycle/desktop.h"
#include "lifecycle/startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(Brand::ApplicationTitle));
    QApplication::setWindowIcon(QIcon(Content::IconPath()));
    QApplication::setDesktopFileName(QStringLiteral(KEMARIS_APP_ID));
    // The program ends through its exit screen, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QtDesktop desktop;
    Desktop::install(&desktop);
    if (!StartUp() || desktop.ended())
        return desktop.exitCode();
    return QApplication::exec();
}
