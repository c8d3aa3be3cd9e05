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

// A path as a message names it: in the system's separators, kept left to
// right as one piece between LEFT-TO-RIGHT ISOLATE and POP DIRECTIONAL
// ISOLATE, so that a right-to-left sentence neither moves its separators
// nor takes the sentence's own punctuation into it. (A path reads from its
// root, left to right, also on a right-to-left desktop; folders with
// right-to-left names still read right to left within it.)
QString ShownPath(const QString &path);
// Text of its own put into a sentence (a file name, the system's reason for
// a failure): isolated in the direction of its own first letter, between
// FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, as it reads alone.
QString Isolated(const QString &text);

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
