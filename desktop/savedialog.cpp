#include "desktop/savedialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTextBoundaryFinder>

#ifdef Q_OS_UNIX
#include <climits>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <QStandardPaths>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder the last save in this run went to.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

// Read-only as a file's attribute: no write permission for its owner, or
// none for this user. (The superuser may write anything, but a file marked
// read-only is still not replaced.)
bool readOnly(const QFileInfo &info)
{
    return !info.permission(QFile::WriteOwner) || !info.isWritable();
}

// The longest file name the folder's file system takes, in bytes.
qsizetype longestName(const QString &folder)
{
#ifdef Q_OS_UNIX
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (longest > 0)
        return longest;
#else
    Q_UNUSED(folder);
#endif
    return 255;
}

// Whether a new file can be made in the folder: the one sure answer where
// permission bits are not the whole story (an access list on Windows, where
// a folder's read-only attribute protects nothing; a file system mounted
// read-only). The file is removed at once.
bool canCreateIn(const QString &folder)
{
    QTemporaryFile probe(folder + u"/.kemaris-XXXXXX"_s);
    return probe.open();
}

// Where the chain of symbolic links that starts at path ends, as a save
// follows it (SaveRtfFile): each link read relative to the folder that
// holds it, and the folder named as it really is where it exists (a ".."
// after a linked folder leads where the system says, not where the name
// suggests). Empty for a chain that does not end: a loop.
QString linkChainEnd(const QString &path)
{
    QString end;
#ifdef Q_OS_WIN
    QString next = path;
    for (int links = 0; links <= 40 && end.isEmpty(); ++links) {
        const QFileInfo file(next);
        if (file.isSymbolicLink())
            next = file.symLinkTarget();
        else
            end = next;
    }
#else
    QByteArray next = QFile::encodeName(path);
    for (int links = 0; links <= 40 && end.isEmpty(); ++links) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(next.constData(), target, sizeof target);
        if (length < 0 || length == sizeof target) {
            end = QFile::decodeName(next);
        } else {
            const QByteArray link(target, length);
            next = link.startsWith('/') ? link : next.left(next.lastIndexOf('/') + 1) + link;
        }
    }
#endif
    if (end.isEmpty())
        return {};
    const QString folder = QFileInfo(end.left(end.lastIndexOf(u'/'))).canonicalFilePath();
    return folder.isEmpty() ? end : folder + u'/' + QFileInfo(end).fileName();
}

QString text(const char *source)
{
    return QCoreApplication::translate("SaveDialog", source);
}

// A file name shortened in its middle, where it is longer than a message
// can show beside the reason it gives: its start and its end (the
// extension) stay, cut between whole characters (a letter with its marks,
// a character beyond U+FFFF).
QString shortenedInTheMiddle(const QString &name)
{
    constexpr qsizetype Kept = 24; // at each end
    if (name.size() <= 2 * Kept + 1)
        return name;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    characters.setPosition(Kept);
    const qsizetype headEnd = characters.isAtBoundary() ? Kept : characters.toPreviousBoundary();
    characters.setPosition(name.size() - Kept);
    const qsizetype tailStart = characters.isAtBoundary() ? name.size() - Kept : characters.toNextBoundary();
    return name.left(headEnd) + QChar(0x2026) + name.mid(tailStart);
}

QString withHome(const QString &typed)
{
    if (typed == u"~"_s || typed.startsWith(u"~/"_s))
        return QDir::homePath() + typed.mid(1);
    return typed;
}

} // namespace

QString SaveStartFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
#ifdef Q_OS_WIN
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (QFileInfo(documents).isDir())
        return documents;
#endif
    return QDir::currentPath();
}

void RememberSaveFolder(const QString &path)
{
    lastFolder() = QFileInfo(path).absolutePath();
}

QString ShownPath(const QString &path)
{
    return QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069);
}

QString Isolated(const QString &text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

QString SaveRefusal(const QString &path)
{
    const QFileInfo file(path);
    const QString folderPath = file.absolutePath();
    const QFileInfo folder(folderPath);
    const QString shownFolder = ShownPath(folderPath);
    const QString shownPath = ShownPath(path);
    if (!folder.isDir())
        return text(QT_TRANSLATE_NOOP("SaveDialog", "%1\nThis folder does not exist. Check the name and try again."))
            .arg(shownFolder);
    // The name alone, shortened (the whole name would take every line the
    // message has, and the reason would not show), read as the name box
    // shows it: an Arabic name right to left, its extension at its left.
    if (QFile::encodeName(file.fileName()).size() > longestName(folderPath))
        return text(QT_TRANSLATE_NOOP("SaveDialog", "%1\nThis file name is too long. Try again with a shorter name."))
            .arg(Isolated(shortenedInTheMiddle(file.fileName())));
    if (file.isDir())
        return text(QT_TRANSLATE_NOOP("SaveDialog", "%1\nThis is a folder. Try again with a file name."))
            .arg(shownPath);
    // A named pipe, a device, a socket (also behind a link): saving would
    // hang on it or put a file in its place. A loop of links leads nowhere.
    if ((file.exists() && !file.isFile()) || (file.isSymbolicLink() && linkChainEnd(path).isEmpty()))
        return text(QT_TRANSLATE_NOOP("SaveDialog", "%1\nThis is not a file a report can be saved to. Try again with "
                                                    "a different name."))
            .arg(shownPath);
    if (file.exists() && readOnly(file))
        return text(QT_TRANSLATE_NOOP("SaveDialog", "%1\nThis file is read-only. Try again with a different file "
                                                    "name."))
            .arg(shownPath);
    if (readOnly(folder) || !canCreateIn(folderPath))
        return text(QT_TRANSLATE_NOOP("SaveDialog", "%1\nThis folder is write-protected. Try again with a different "
                                                    "folder."))
            .arg(shownFolder);
    return {};
}

SaveFileDialog::SaveFileDialog(QWidget *parent, const Desktop::SaveDialog &settings)
    : QFileDialog(parent, settings.title, SaveStartFolder()), m_settings(settings)
{
    // Qt's own dialog: a Linux desktop's dialog answers for the name
    // itself, reads quotes in it as a list of names, and Qt gives no way to
    // refuse a name with the program's message while it stays open.
    setOption(DontUseNativeDialog);
    setOption(DontConfirmOverwrite);
    setAcceptMode(AcceptSave);
    setFileMode(AnyFile);
    // In a right-to-left window the pattern would read backwards
    // ("(rtf.*)"): the file type is named by its description alone there.
    setOption(HideNameFilterDetails, isRightToLeft());
    setNameFilter(settings.filter);
    m_nameBox = findChild<QLineEdit *>(u"fileNameEdit"_s);
    if (auto *buttons = findChild<QDialogButtonBox *>(u"buttonBox"_s))
        m_saveButton = buttons->button(QDialogButtonBox::Save);
    if (m_saveButton && m_nameBox) {
        m_saveButton->installEventFilter(this);
        // After Qt's own handler, which greys Save out for some names.
        connect(m_nameBox, &QLineEdit::textChanged, this, [this] { offerSave(); });
        m_nameBox->setText(settings.fileName);
    }
}

void SaveFileDialog::offerSave()
{
    if (!m_nameBox->text().isEmpty() && !m_saveButton->isEnabled())
        m_saveButton->setEnabled(true);
}

bool SaveFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Qt greys Save out for a name it guesses cannot be saved (one too long
    // for the file system), also later when the folder's list changes; here
    // every name typed gets an answer, the reason when it cannot be saved.
    if (watched == m_saveButton && event->type() == QEvent::EnabledChange && !m_saveButton->isEnabled())
        QMetaObject::invokeMethod(this, &SaveFileDialog::offerSave, Qt::QueuedConnection);
    return QFileDialog::eventFilter(watched, event);
}

void SaveFileDialog::accept()
{
    const QString typed = m_nameBox ? m_nameBox->text() : QString();
    if (typed.isEmpty())
        return;
    const QString named = withHome(typed);
    QString path = QFileInfo(named).isAbsolute() ? named : directory().absoluteFilePath(named);
    if (QFileInfo(path).isDir()) {
        setDirectory(path);
        m_nameBox->clear();
        return;
    }
    // A wildcard shows the files it matches, as in every file dialog: no
    // file is named that way by mistake.
    if (const QFileInfo pattern(path); pattern.fileName().contains(u'*') || pattern.fileName().contains(u'?')) {
        if (QFileInfo(pattern.absolutePath()).isDir())
            setDirectory(pattern.absolutePath());
        setNameFilters({m_settings.filter, pattern.fileName()});
        selectNameFilter(pattern.fileName());
        return;
    }
    if (QFileInfo(path).suffix().isEmpty() && !path.endsWith(u'.') && !m_settings.defaultSuffix.isEmpty())
        path += u'.' + m_settings.defaultSuffix;

    Desktop &desktop = Desktop::current();
    // A link is saved through, as to the file at the end of its chain; where
    // that does not exist yet, the report would land elsewhere than the
    // folder shown, so the user is asked, and told where.
    const QFileInfo link(path);
    const QString target = link.isSymbolicLink() && !link.exists() ? linkChainEnd(path) : QString();
    if (const QString refusal = SaveRefusal(target.isEmpty() ? path : target); !refusal.isEmpty()) {
        desktop.message(this, refusal, Desktop::Icon::Warning);
        return;
    }
    if (!target.isEmpty()) {
        const QString question =
            text(QT_TRANSLATE_NOOP("SaveDialog",
                                   "%1\nis a link to %2, which does not exist yet.\nDo you want to save the report "
                                   "there?"))
                .arg(ShownPath(path), ShownPath(target));
        if (desktop.message(this, question, Desktop::Icon::Warning, Desktop::Buttons::YesNo) != Desktop::Answer::Yes)
            return;
    } else if (m_settings.confirmOverwrite && QFileInfo::exists(path)) {
        const QString question = text(QT_TRANSLATE_NOOP("SaveDialog", "%1 already exists.\nDo you want to replace it?"))
                                     .arg(ShownPath(path));
        if (desktop.message(this, question, Desktop::Icon::Warning, Desktop::Buttons::YesNo) != Desktop::Answer::Yes)
            return;
    }
    m_chosen = path;
    RememberSaveFolder(path);
    // Not QFileDialog::accept, which would read the name box again its own way.
    QDialog::accept(); // NOLINT(bugprone-parent-virtual-call)
}
