#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QPrinter;
class QWidget;

// Everything modal or outside the process that the program touches: message
// boxes, the save and print dialogs, the browser, the clock, the per-user
// settings and ending the process. The program runs on QtDesktop; tests put
// in a recording fake so that nothing ever blocks on a modal window or opens
// a browser. Nothing else in the program calls QMessageBox, QFileDialog,
// QPrintDialog, QDesktopServices or QSettings directly.
class Desktop {
public:
    enum class Icon { Information, Warning, Critical };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    struct SaveDialog {
        QString title;
        QString filter;        // e.g. "Rich Text Format (*.rtf)"
        QString defaultSuffix; // added to a name typed without one
        bool confirmOverwrite = true;
        QString fileName; // what the name box shows when the dialog opens
    };

    struct PrintDialog {
        bool selectionOffered = false; // the selection can be chosen...
        bool selectionChosen = false;  // ...and is the preselected range
        bool pageRangeOffered = false;
    };

    virtual ~Desktop() = default;

    // A modal message box with the program's title as caption.
    virtual Answer message(QWidget *parent, const QString &text, Icon icon, Buttons buttons = Buttons::Ok) = 0;
    // The path to save to, or empty text when the user cancelled. The
    // dialog answers for what the user typed: the default suffix is added,
    // what cannot be saved to is refused, an existing file is replaced only
    // when the user agrees.
    virtual QString saveFileName(QWidget *parent, const SaveDialog &dialog) = 0;
    // Lets the user set up the printer; false when the user cancelled.
    virtual bool setUpPrinter(QWidget *parent, QPrinter &printer, const PrintDialog &dialog) = 0;
    // Hands an address to the user's browser without waiting for it.
    virtual void openAddress(const QUrl &address) = 0;
    // The same, watched, for an address that carries what the user typed:
    // what the launcher says (it names the address) is kept out of the
    // terminal and any log, and failed runs when no browser could be
    // started or the launcher reports promptly (within a few seconds) that
    // it could not open it.
    virtual void openAddressWatched(const QUrl &address, std::function<void()> failed) = 0;
    virtual QDate today() = 0;
    // The per-user settings store: one text per application, section and key;
    // a missing value reads as empty text.
    virtual QString readSetting(const QString &application, const QString &section, const QString &key) = 0;
    virtual void writeSetting(const QString &application, const QString &section, const QString &key,
                              const QString &value) = 0;
    // Ends the process with the given exit code (tests record it instead).
    virtual void endProcess(int exitCode) = 0;

    // The desktop in use. The program installs QtDesktop at start.
    static Desktop &current();
    static void install(Desktop *desktop);
};

class QtDesktop final : public Desktop {
public:
    Answer message(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override;
    QString saveFileName(QWidget *parent, const SaveDialog &dialog) override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer, const PrintDialog &dialog) override;
    void openAddress(const QUrl &address) override;
    void openAddressWatched(const QUrl &address, std::function<void()> failed) override;
    QDate today() override;
    QString readSetting(const QString &application, const QString &section, const QString &key) override;
    void writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override;
    void endProcess(int exitCode) override;

    bool ended() const { return m_ended; }
    int exitCode() const { return m_exitCode; }

private:
    bool m_ended = false;
    int m_exitCode = 0;
    QHash<QStringList, QString> m_setThisSession; // by application, section and key
};
