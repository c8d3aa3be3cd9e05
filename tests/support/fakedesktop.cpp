/*
 * Records each print dialog request and its event, then sets the printer to write a PDF to
 * nextPrintFile, or cancels when that path is empty.
 */
#include "fakedesktop.h"

#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

bool FakeDesktop::setUpPrinter(QWidget *, QPrinter &printer, const PrintDialog &dialog)
{
    printDialogs.append(dialog);
    events.append(u"print dialog"_s);
    if (nextPrintFile.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(nextPrintFile);
    return true;
}
