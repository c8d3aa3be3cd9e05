// The save dialog as a person uses it: a name typed in its name box and
// Enter pressed. What it refuses it says over itself and stays open with
// the name as typed; what it accepts is exactly the file named, asked about
// first when it would be replaced.
#include "desktop/savedialog.h"
#include "support/fakedesktop.h"
#include "support/wine.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <QStandardPaths>
#include <aclapi.h>
#include <string>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(Desktop::Answer)

namespace {

Desktop::SaveDialog reportSettings()
{
    Desktop::SaveDialog settings;
    settings.title = u"Kemaris"_s;
    settings.filter = u"Rich Text Format (*.rtf)"_s;
    settings.defaultSuffix = u"rtf"_s;
    settings.confirmOverwrite = true;
    return settings;
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Keeps new files out of the folder. On Windows a folder's read-only
// attribute protects nothing: an entry in its access list denying this user
// the making of files does.
bool writeProtect(const QString &folder)
{
#ifdef Q_OS_WIN
    std::wstring path = QDir::toNativeSeparators(folder).toStdWString();
    PACL old = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(path.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &old, nullptr,
                              &descriptor) != ERROR_SUCCESS)
        return false;
    EXPLICIT_ACCESSW deny = {};
    deny.grfAccessPermissions = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY;
    deny.grfAccessMode = DENY_ACCESS;
    deny.grfInheritance = NO_INHERITANCE;
    BuildTrusteeWithNameW(&deny.Trustee, const_cast<wchar_t *>(L"CURRENT_USER"));
    PACL acl = nullptr;
    const bool done = SetEntriesInAclW(1, &deny, old, &acl) == ERROR_SUCCESS &&
                      SetNamedSecurityInfoW(path.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                            acl, nullptr) == ERROR_SUCCESS;
    LocalFree(acl);
    LocalFree(descriptor);
    return done;
#else
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
#endif
}

// A path as the messages name it: left to right as one piece, whatever
// the sentence around it.
QString isolated(const QString &path)
{
    return QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069);
}

} // namespace

class TestSaveDialog : public QObject {
    Q_OBJECT
    FakeDesktop desktop;
    QTemporaryDir scratch;
    QDir here;

    // Opens the dialog on the scratch folder, types the name and presses
    // Enter, as a person does; the dialog is left as that made it.
    void typeAndEnter(SaveFileDialog &dialog, const QString &typed)
    {
        dialog.setDirectory(here.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *nameBox = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(nameBox);
        nameBox->setFocus();
        nameBox->setText(typed);
        QCoreApplication::processEvents();
        QTest::keyClick(nameBox, Qt::Key_Return);
    }

    static QString nameBoxText(SaveFileDialog &dialog)
    {
        return dialog.findChild<QLineEdit *>(u"fileNameEdit"_s)->text();
    }

private slots:
    void initTestCase()
    {
        Desktop::install(&desktop);
        QVERIFY(scratch.isValid());
    }
    void init()
    {
        desktop.clear();
        desktop.nextAnswer = Desktop::Answer::No;
        here = QDir(scratch.path());
        QVERIFY(here.removeRecursively() && here.mkpath(scratch.path()));
        QVERIFY(writeFile(here.filePath(u"best.rtf"_s), "an unrelated file"));
        QVERIFY(writeFile(here.filePath(u"y.rtf"_s), "another unrelated file"));
    }

    // What is typed is one path, quotes and all, relative to the folder
    // shown; .rtf is added to a name without an extension.
    void savesToTheNameAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved"); // relative to the scratch folder
        QTest::newRow("plain name") << u"report"_s << u"report.rtf"_s;
        QTest::newRow("an extension of its own") << u"report.doc"_s << u"report.doc"_s;
        QTest::newRow("quotes in the name") << uR"(my "best" report.rtf)"_s << uR"(my "best" report.rtf)"_s;
        QTest::newRow("quotes, no extension") << uR"(x "y" z)"_s << uR"(x "y" z.rtf)"_s;
        QTest::newRow("full path with quotes") << u"<here>/my \"best\" report.rtf"_s << uR"(my "best" report.rtf)"_s;
        QTest::newRow("into a folder") << u"sub/report"_s << u"sub/report.rtf"_s;
    }
    void savesToTheNameAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QVERIFY(here.mkdir(u"sub"_s));
        typed.replace(u"<here>"_s, here.path());

        SaveFileDialog dialog(nullptr, reportSettings());
        typeAndEnter(dialog, typed);

        QCOMPARE(desktop.messages.size(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenPath(), here.filePath(saved));
        QCOMPARE(contentsOf(here.filePath(u"best.rtf"_s)), QByteArray("an unrelated file"));
        QCOMPARE(contentsOf(here.filePath(u"y.rtf"_s)), QByteArray("another unrelated file"));
    }

    // The question names the very file that would be replaced; No leaves
    // the user in the dialog with the name as typed.
    void replacing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<Desktop::Answer>("answer");
        QTest::newRow("Yes") << u"old"_s << u"old.rtf"_s << Desktop::Answer::Yes;
        QTest::newRow("No") << u"old"_s << u"old.rtf"_s << Desktop::Answer::No;
        QTest::newRow("quotes, Yes") << uR"(my "best" report.rtf)"_s << uR"(my "best" report.rtf)"_s
                                     << Desktop::Answer::Yes;
    }
    void replacing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(Desktop::Answer, answer);
#ifdef Q_OS_WIN
        if (existing.contains(u'"'))
            QSKIP("Windows allows no quotes in a file name: no such file can be there to replace");
#endif
        QVERIFY(writeFile(here.filePath(existing), "an earlier report"));
        desktop.nextAnswer = answer;

        SaveFileDialog dialog(nullptr, reportSettings());
        typeAndEnter(dialog, typed);

        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::YesNo);
        QCOMPARE(desktop.messages[0].text,
                 isolated(here.filePath(existing)) + u" already exists.\nDo you want to replace it?"_s);
        if (answer == Desktop::Answer::Yes) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.chosenPath(), here.filePath(existing));
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(nameBoxText(dialog), typed);
        }
    }

    // What cannot be saved to is told over the dialog, which stays open
    // with the name exactly as typed; nothing is asked or written. The
    // message's first line names the path, isolated left to right, or a
    // name too long, isolated in its own direction and shortened in its
    // middle, so that the reason on the next line shows whole.
    void refuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named"); // the message's first line; <here> the scratch folder
        QTest::addColumn<QString>("told");
        const auto path = [](const QString &relative) { return u"\u2066<here>/"_s + relative + u"\u2069"_s; };
        QTest::newRow("folder that does not exist")
            << u"gone/report.rtf"_s << path(u"gone"_s) << u"This folder does not exist"_s;
        QTest::newRow("read-only file") << u"read-only.rtf"_s << path(u"read-only.rtf"_s)
                                        << u"This file is read-only"_s;
        QTest::newRow("write-protected folder")
            << u"locked/report.rtf"_s << path(u"locked"_s) << u"This folder is write-protected"_s;
        QTest::newRow("a folder, with .rtf added") << u"folder"_s << path(u"folder.rtf"_s) << u"This is a folder"_s;
        QTest::newRow("named pipe") << u"pipe.rtf"_s << path(u"pipe.rtf"_s)
                                    << u"This is not a file a report can be saved to"_s;
        QTest::newRow("link to a named pipe")
            << u"link.rtf"_s << path(u"link.rtf"_s) << u"This is not a file a report can be saved to"_s;
        const QString tooLong = u"This file name is too long. Try again with a shorter name."_s;
        const auto name = [](const QString &start, const QString &end) {
            return u"\u2068"_s + start + u"\u2026"_s + end + u"\u2069"_s;
        };
        QTest::newRow("name too long") << QString(300, u'n') + u".rtf"_s
                                       << name(QString(24, u'n'), QString(20, u'n') + u".rtf"_s) << tooLong;
        // Too long in UTF-8 bytes and in UTF-16 units (Windows' measure) alike.
        QTest::newRow("Arabic name too long, typed without its extension")
            << QString(260, u'\u0628') << name(QString(24, u'\u0628'), QString(20, u'\u0628') + u".rtf"_s) << tooLong;
        // The letter the cut would fall in, with its marks, is left out whole.
        QTest::newRow("name too long, cut at a letter with marks")
            << QString(24, u'e') + u"\u0301"_s.repeated(10) + QString(250, u'e')
            << name(QString(23, u'e'), QString(20, u'e') + u".rtf"_s) << tooLong;
    }
    void refuses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        QFETCH(QString, told);
        QVERIFY(writeFile(here.filePath(u"read-only.rtf"_s), "kept"));
        QVERIFY(QFile::setPermissions(here.filePath(u"read-only.rtf"_s), QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(here.mkdir(u"folder.rtf"_s) && here.mkdir(u"locked"_s));
        QVERIFY(writeProtect(here.filePath(u"locked"_s)));
        if (typed.startsWith(u"locked"_s) && UnderWine()) {
            QFile probe(here.filePath(u"locked/probe"_s));
            if (probe.open(QIODevice::WriteOnly) && probe.remove())
                QSKIP("under Wine: a folder's access list is not enforced, so no folder can be write-protected");
        }
        const auto unlock = qScopeGuard([&] {
            QFile::setPermissions(here.filePath(u"locked"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
#ifdef Q_OS_WIN
        if (typed.startsWith(u"pipe"_s) || typed.startsWith(u"link"_s))
            QSKIP("Windows has no named pipes in its file system");
#else
        QCOMPARE(::mkfifo(QFile::encodeName(here.filePath(u"pipe.rtf"_s)).constData(), 0600), 0);
        QVERIFY(QFile::link(here.filePath(u"pipe.rtf"_s), here.filePath(u"link.rtf"_s)));
#endif
        desktop.nextAnswer = Desktop::Answer::Yes; // were anything asked

        SaveFileDialog dialog(nullptr, reportSettings());
        QPushButton *saveButton = dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s)->button(QDialogButtonBox::Save);
        typeAndEnter(dialog, typed);

        QCOMPARE(desktop.messages.size(), 1);
        const QString text = desktop.messages[0].text;
        QCOMPARE(text.section(u'\n', 0, 0), QDir::toNativeSeparators(named.replace(u"<here>"_s, here.path())));
        QVERIFY2(text.section(u'\n', 1).startsWith(told), qPrintable(text));
        QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Warning);
        QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::Ok);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.chosenPath(), QString());
        QCOMPARE(nameBoxText(dialog), typed);
        QTRY_VERIFY(saveButton && saveButton->isEnabled()); // Enter and a click both answer
        QCOMPARE(contentsOf(here.filePath(u"read-only.rtf"_s)), QByteArray("kept"));
        QVERIFY(!QFile::exists(here.filePath(u"gone"_s)));
        QCOMPARE(QDir(here.filePath(u"locked"_s)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A name that is a link to a file that does not exist yet would put the
    // report elsewhere than the folder shown: the question names where (the
    // end of a chain of links), and Yes saves through the link; No, a place
    // the report cannot go, or a loop of links keeps the dialog open with
    // the name as typed.
    void danglingLink_data()
    {
        QTest::addColumn<QStringList>("links"); // "name -> where it points", the first out/dangle.rtf
        QTest::addColumn<QString>("end");       // where the report would go, relative to the scratch folder
        QTest::addColumn<Desktop::Answer>("answer");
        QTest::addColumn<QString>("told");
        const QString asked = u"is a link to"_s;
        const QStringList link{u"out/dangle.rtf -> <here>/elsewhere/planted.rtf"_s};
        QTest::newRow("Yes") << link << u"elsewhere/planted.rtf"_s << Desktop::Answer::Yes << asked;
        QTest::newRow("No") << link << u"elsewhere/planted.rtf"_s << Desktop::Answer::No << asked;
        QTest::newRow("to a folder that does not exist")
            << QStringList{u"out/dangle.rtf -> <here>/gone/planted.rtf"_s} << QString() << Desktop::Answer::Yes
            << u"This folder does not exist"_s;
        // Each link read from the folder that holds it.
        QTest::newRow("a chain of links")
            << QStringList{u"out/dangle.rtf -> ../elsewhere/mid.rtf"_s, u"elsewhere/mid.rtf -> planted.rtf"_s}
            << u"elsewhere/planted.rtf"_s << Desktop::Answer::Yes << asked;
        // ".." after a linked folder leads out of the folder linked to.
        QTest::newRow("a chain through a linked folder")
            << QStringList{u"out/dangle.rtf -> ../linked/mid.rtf"_s, u"linked -> elsewhere/deep"_s,
                           u"elsewhere/deep/mid.rtf -> ../planted.rtf"_s}
            << u"elsewhere/planted.rtf"_s << Desktop::Answer::Yes << asked;
        QTest::newRow("a loop of links") << QStringList{u"out/dangle.rtf -> loop.rtf"_s,
                                                        u"out/loop.rtf -> dangle.rtf"_s}
                                         << QString() << Desktop::Answer::Yes
                                         << u"This is not a file a report can be saved to"_s;
    }
    void danglingLink()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: symbolic links need a privilege no test has, and Windows' own dialog answers for them");
#else
        QFETCH(QStringList, links);
        QFETCH(QString, end);
        QFETCH(Desktop::Answer, answer);
        QFETCH(QString, told);
        QVERIFY(here.mkdir(u"out"_s) && here.mkdir(u"elsewhere"_s));
        for (const QString &link : std::as_const(links)) {
            const QString name = here.filePath(link.section(u" -> "_s, 0, 0));
            QVERIFY(here.mkpath(QFileInfo(name).path()));
            QVERIFY(QFile::link(link.section(u" -> "_s, 1).replace(u"<here>"_s, here.path()), name));
        }
        desktop.nextAnswer = answer;

        SaveFileDialog dialog(nullptr, reportSettings());
        typeAndEnter(dialog, u"out/dangle.rtf"_s);

        QCOMPARE(desktop.messages.size(), 1);
        const QString text = desktop.messages[0].text;
        QVERIFY2(text.contains(told), qPrintable(text));
        if (told.startsWith(u"is a link"_s)) {
            QVERIFY2(text.startsWith(isolated(here.filePath(u"out/dangle.rtf"_s))), qPrintable(text));
            QVERIFY2(text.contains(u"is a link to "_s + isolated(here.filePath(end)) + u","_s), qPrintable(text));
            QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::YesNo);
        }
        if (answer == Desktop::Answer::Yes && told.startsWith(u"is a link"_s)) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.chosenPath(), here.filePath(u"out/dangle.rtf"_s));
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.chosenPath(), QString());
            QCOMPARE(nameBoxText(dialog), u"out/dangle.rtf"_s);
        }
#endif
    }

    // A name with a wildcard shows the files it matches, as file dialogs
    // do; no file is named that way.
    void wildcardShowsWhatItMatches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder"); // shown afterwards, relative to the scratch folder
        QTest::addColumn<QString>("pattern");
        QTest::newRow("*.rtf") << u"*.rtf"_s << QString() << u"*.rtf"_s;
        QTest::newRow("b?st*") << u"b?st*"_s << QString() << u"b?st*"_s;
        QTest::newRow("in a folder") << u"sub/*.doc"_s << u"sub"_s << u"*.doc"_s;
    }
    void wildcardShowsWhatItMatches()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QFETCH(QString, pattern);
        QVERIFY(here.mkdir(u"sub"_s));

        SaveFileDialog dialog(nullptr, reportSettings());
        typeAndEnter(dialog, typed);

        QVERIFY(dialog.isVisible());
        QCOMPARE(desktop.messages.size(), 0);
        QCOMPARE(dialog.chosenPath(), QString());
        QCOMPARE(dialog.selectedNameFilter(), pattern);
        QVERIFY(dialog.nameFilters().contains(u"Rich Text Format (*.rtf)"_s));
        QCOMPARE(dialog.directory().absolutePath(), QDir(here.filePath(folder)).absolutePath());
        QCOMPARE(here.entryList(QDir::Files), (QStringList{u"best.rtf"_s, u"y.rtf"_s}));
    }

    // A folder's name opens the folder, as in any file dialog.
    void folderNameOpensIt()
    {
        QVERIFY(here.mkdir(u"sub"_s));
        SaveFileDialog dialog(nullptr, reportSettings());
        typeAndEnter(dialog, u"sub"_s);
        QVERIFY(dialog.isVisible());
        QCOMPARE(desktop.messages.size(), 0);
        QCOMPARE(dialog.directory().absolutePath(), here.filePath(u"sub"_s));
        QCOMPARE(nameBoxText(dialog), QString());
    }

    // The next dialog opens in the folder the last save went to; once that
    // is gone, where a first one opens: the working folder, and Documents
    // on Windows, where the Start menu runs a program in its own folder.
    void opensWhereTheLastSaveWent()
    {
        QVERIFY(here.mkdir(u"last"_s));
        {
            SaveFileDialog dialog(nullptr, reportSettings());
            typeAndEnter(dialog, u"last/report"_s);
            QCOMPARE(dialog.chosenPath(), here.filePath(u"last/report.rtf"_s));
        }
        QCOMPARE(SaveFileDialog(nullptr, reportSettings()).directory().absolutePath(), here.filePath(u"last"_s));

        QVERIFY(QDir(here.filePath(u"last"_s)).removeRecursively());
#ifdef Q_OS_WIN
        const QString first = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
        const QString first = QDir::currentPath();
#endif
        QCOMPARE(SaveFileDialog(nullptr, reportSettings()).directory().absolutePath(), QDir(first).absolutePath());
    }

    // The file type reads as written: with its pattern, and in a
    // right-to-left window, where the pattern would read backwards
    // ("(rtf.*)"), by its name alone.
    void fileTypeReads_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("shown");
        QTest::newRow("left to right") << Qt::LeftToRight << u"Rich Text Format (*.rtf)"_s;
        QTest::newRow("right to left") << Qt::RightToLeft << u"Rich Text Format"_s;
    }
    void fileTypeReads()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, shown);
        QApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        SaveFileDialog dialog(nullptr, reportSettings());
        auto *types = dialog.findChild<QComboBox *>(u"fileTypeCombo"_s);
        QVERIFY(types);
        QCOMPARE(types->currentText(), shown);
        // The list still shows only what the pattern matches.
        auto *files = dialog.findChild<QFileSystemModel *>();
        QVERIFY(files);
        QCOMPARE(files->nameFilters(), QStringList{u"*.rtf"_s});
    }

    // The name box shows the name the caller gives (empty for the report).
    void startsWithTheGivenName()
    {
        Desktop::SaveDialog settings = reportSettings();
        SaveFileDialog empty(nullptr, settings);
        QCOMPARE(empty.findChild<QLineEdit *>(u"fileNameEdit"_s)->text(), QString());
        QCOMPARE(empty.windowTitle(), u"Kemaris"_s);
        settings.fileName = u"given"_s;
        SaveFileDialog given(nullptr, settings);
        QCOMPARE(given.findChild<QLineEdit *>(u"fileNameEdit"_s)->text(), u"given"_s);
    }
};

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
