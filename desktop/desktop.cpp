#include "desktop/desktop.h"

#include "content/brand.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {
Desktop *installed = nullptr;
} // namespace

Desktop &Desktop::current()
{
    // No silent fallback: a test that forgot its fake must not open real
    // message boxes or a browser.
    if (!installed)
        qFatal("No desktop installed: call Desktop::install first");
    return *installed;
}

void Desktop::install(Desktop *desktop)
{
    installed = desktop;
}

Desktop::Answer QtDesktop::message(QWidget *parent, const QString &text, Icon icon, Buttons buttons)
{
    // A carriage return ends a line in the message, as it does on the
    // desktops the messages were first written for.
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information, Brand::ApplicationTitle,
                    shown, buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // A Yes/No question has no Cancel: Esc and the close box answer No.
    const int answer = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtDesktop::saveFileName(QWidget *parent, const SaveDialog &dialog)
{
    QFileDialog fileDialog(parent, dialog.title);
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setFileMode(QFileDialog::AnyFile);
    fileDialog.setNameFilter(dialog.filter);
    fileDialog.setDefaultSuffix(dialog.defaultSuffix);
    fileDialog.setOption(QFileDialog::DontConfirmOverwrite, !dialog.confirmOverwrite);
    fileDialog.selectFile(dialog.fileName);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return {};
    return fileDialog.selectedFiles().constFirst();
}

bool QtDesktop::setUpPrinter(QWidget *parent, QPrinter &printer, const PrintDialog &dialog)
{
    QPrintDialog printDialog(&printer, parent);
    printDialog.setOption(QAbstractPrintDialog::PrintPageRange, dialog.pageRangeOffered);
    printDialog.setOption(QAbstractPrintDialog::PrintSelection, dialog.selectionOffered);
    printDialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    printer.setPrintRange(dialog.selectionChosen ? QPrinter::Selection : QPrinter::AllPages);
    return printDialog.exec() == QDialog::Accepted;
}

void QtDesktop::openAddress(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

QDate QtDesktop::today()
{
    return QDate::currentDate();
}

QString QtDesktop::readSetting(const QString &application, const QString &section, const QString &key)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Brand::MakerName, application);
    return settings.value(section + u'/' + key).toString();
}

void QtDesktop::writeSetting(const QString &application, const QString &section, const QString &key,
                             const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Brand::MakerName, application);
    settings.setValue(section + u'/' + key, value);
}

void QtDesktop::endProcess(int exitCode)
{
    m_ended = true;
    m_exitCode = exitCode;
    // Leaves the event loop; before the loop has started, main sees ended().
    QCoreApplication::exit(exitCode);
}
