#include "fakedesktop.h"

#include <QPrinter>

bool FakeDesktop::setUpPrinter(QWidget *, QPrinter &printer, const PrintDialog &dialog)
{
    printDialogs.append(dialog);
    events.append(u"print dialog"_qs);
    if (nextPrintFile.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(nextPrintFile);
    return true;
}
