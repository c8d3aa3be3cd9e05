#include "content/brand.h"
#include "content/content.h"
#include "engine/sign.h"
#include "report/richtextbox.h"
#include "report/writereport.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(Brand::ApplicationTitle));
    QApplication::setWindowIcon(QIcon(Content::IconPath()));

    // Until the windows exist: the report of The Nile in a bare report box.
    RichTextBox box;
    box.setWindowTitle(QString::fromUtf16(Brand::WindowCaption));
    box.resize(614, 353);
    FillSignProfile(Sign::TheNile);
    WriteReport(box, DisplayName(Sign::TheNile));
    box.SetSelStart(0);
    box.show();
    return app.exec();
}
