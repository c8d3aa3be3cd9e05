#pragma once

#include "desktop/desktop.h"

#include <QFileDialog>

class QLineEdit;
class QPushButton;

// The save dialog: Qt's own file dialog, which answers for the name typed
// itself. The name is one path exactly as typed (Qt's dialog would read
// quotes in it as a list of names, and save to the wrong file), relative to
// the folder shown, with the default suffix added when it has none. What
// cannot be saved to is refused with a message over the dialog, which stays
// open with the name as typed; an existing file is replaced only when the
// user says Yes to a question that names it. A folder's name opens that
// folder, as in every file dialog. (Windows has a dialog of its own that
// does all this in the system's words: QtDesktop uses that there.)
class SaveFileDialog : public QFileDialog {
public:
    SaveFileDialog(QWidget *parent, const Desktop::SaveDialog &settings);

    // The path to save to, once the dialog is accepted.
    QString chosenPath() const { return m_chosen; }
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Save stays on offer whenever a name is typed.
    void offerSave();

    Desktop::SaveDialog m_settings;
    QLineEdit *m_nameBox = nullptr;
    QPushButton *m_saveButton = nullptr;
    QString m_chosen;
};

// What stops a save to path (absolute, the default suffix added): the
// message that tells the user, or empty text when nothing does.
QString SaveRefusal(const QString &path);

// Where a save dialog opens: the folder the last save in this run went to,
// while it is there; before that, the working folder (the home folder from
// the menu, the shell's folder from a terminal), and on Windows, whose
// Start-menu entries run a program in its own folder, Documents.
QString SaveStartFolder();
// Records the folder of a path saved to, for the next save dialog.
void RememberSaveFolder(const QString &path);
