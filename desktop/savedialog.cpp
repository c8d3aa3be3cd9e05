#include "desktop/savedialog.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Read-only as a file's attribute: no write permission for its owner, or
// none for this user. (The superuser may write anything, but a file marked
// read-only is still not replaced.)
bool readOnly(const QFileInfo &info)
{
    return !info.permission(QFile::WriteOwner) || !info.isWritable();
}

// What stops a save to path, or empty text.
QString refusal(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString shownFolder = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.isDir())
        return shownFolder + u"\nThis folder does not exist. Check the name and try again."_s;
    if (file.isDir())
        return QDir::toNativeSeparators(path) + u"\nThis is a folder. Try again with a file name."_s;
    if (file.exists() && readOnly(file))
        return QDir::toNativeSeparators(path) + u"\nThis file is read-only. Try again with a different file name."_s;
    if (readOnly(folder))
        return shownFolder + u"\nThis folder is write-protected. Try again with a different folder."_s;
    return {};
}

} // namespace

QString ChooseSavePath(QWidget *parent, Desktop::SaveDialog dialog)
{
    Desktop &desktop = Desktop::current();
    for (;;) {
        const QString typed = desktop.saveFileName(parent, dialog);
        if (typed.isEmpty())
            return {}; // cancelled
        QString path = typed;
        bool suffixAdded = false;
        if (QFileInfo(path).suffix().isEmpty() && !path.endsWith(u'.') && !dialog.defaultSuffix.isEmpty()) {
            path += u'.' + dialog.defaultSuffix;
            suffixAdded = true;
        }
        // Back in the dialog, the name stays as the user typed it.
        dialog.fileName = typed;
        if (const QString problem = refusal(path); !problem.isEmpty()) {
            desktop.message(parent, problem, Desktop::Icon::Warning);
            continue;
        }
        // The dialog asked about the name it returned, not about the one
        // with the suffix added here.
        if (suffixAdded && dialog.confirmOverwrite && QFileInfo::exists(path)) {
            const QString question = QDir::toNativeSeparators(path) + u" already exists.\nDo you want to replace it?"_s;
            if (desktop.message(parent, question, Desktop::Icon::Warning, Desktop::Buttons::YesNo) !=
                Desktop::Answer::Yes)
                continue;
        }
        return path;
    }
}
