// The real desktop, where a test can see it without a person: a message
// box that no window of the program holds is seen above any window kept on
// top, and a referral handed to a launcher that fails is told, with nothing
// of what it carries on the program's standard error.
#include "desktop/desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

#ifndef Q_OS_WIN
namespace {

const QUrl Referral(u"https://www.lorvanesoftwares.com/kemaris/ssd.php?page=orvex-refer-a-friend"
                    u"&taf1=Ann%20Secret&taf2=ann%40secret.example"_s);

// What the process writes to its standard error while it lives.
class StandardErrorCapture {
public:
    explicit StandardErrorCapture(const QString &path)
        : m_path(path), m_saved(::dup(STDERR_FILENO)),
          m_file(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600))
    {
        std::fflush(stderr);
        ::dup2(m_file, STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    QByteArray text()
    {
        restore();
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not captured)");
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        ::close(m_file);
        m_saved = -1;
    }
    QString m_path;
    int m_saved;
    int m_file;
};

} // namespace
#endif

class TestDesktop : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    QByteArray pathBefore = qgetenv("PATH");

    // A launcher in a folder of its own, first on the PATH: it writes its
    // arguments to "asked", says them on standard error, and ends with the
    // given status, after the given seconds. Empty status: no launcher at
    // all on the PATH.
    void installLauncher(const QString &status, int seconds = 0)
    {
        QDir bin(scratch.filePath(u"bin"_s));
        QVERIFY(bin.removeRecursively() && QDir().mkpath(bin.path()));
        if (status.isEmpty()) {
            qputenv("PATH", QFile::encodeName(bin.path()));
            return;
        }
        QFile launcher(bin.filePath(u"xdg-open"_s));
        QVERIFY(launcher.open(QIODevice::WriteOnly));
        launcher.write("#!/bin/sh\nprintf '%s' \"$*\" > \"" + QFile::encodeName(scratch.filePath(u"asked"_s)) +
                       "\"\nsleep " + QByteArray::number(seconds) + "\necho \"xdg-open: cannot open '$*'\" >&2\nexit " +
                       status.toUtf8() + "\n");
        launcher.close();
        QVERIFY(launcher.setPermissions(launcher.permissions() | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + pathBefore);
    }

private slots:
    void cleanup() { qputenv("PATH", pathBefore); }

    void watchedOpening_data()
    {
        QTest::addColumn<QString>("status"); // the launcher's; empty: none installed
        QTest::addColumn<int>("seconds");    // until it ends
        QTest::addColumn<bool>("told");
        QTest::newRow("the launcher opens it") << u"0"_s << 0 << false;
        QTest::newRow("the launcher cannot open it") << u"3"_s << 0 << true;
        QTest::newRow("no launcher, no browser") << QString() << 0 << true;
        // Without a desktop environment the launcher runs the browser and
        // ends with it: an error when that ends, long after the page was
        // open, is no failure to open it.
        QTest::newRow("the browser ends in error after a while") << u"1"_s << 5 << false;
    }
    // The address reaches the launcher unchanged; a failure is told once,
    // and only while it comes promptly; nothing of the address reaches
    // standard error.
    void watchedOpening()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows opens pages through its shell (ShellExecute), not a launcher on the PATH a test can stand in "
              "for; the test would open a browser");
#else
        QFETCH(QString, status);
        QFETCH(int, seconds);
        QFETCH(bool, told);
        installLauncher(status, seconds);
        QtDesktop desktop;
        int failures = 0;
        StandardErrorCapture standardError(scratch.filePath(u"stderr"_s));
        desktop.openAddressWatched(Referral, [&] { ++failures; });
        if (told)
            QTRY_COMPARE(failures, 1);
        else
            QTRY_VERIFY(QFile::exists(scratch.filePath(u"asked"_s)));
        QTest::qWait(200 + seconds * 1000); // no second word, nor a late one
        const QByteArray printed = standardError.text();

        QCOMPARE(failures, told ? 1 : 0);
        QVERIFY2(!printed.contains("Secret") && !printed.contains("taf1"), printed.constData());
        if (!status.isEmpty()) {
            QFile asked(scratch.filePath(u"asked"_s));
            QVERIFY(asked.open(QIODevice::ReadOnly));
            QCOMPARE(asked.readAll(), Referral.toEncoded());
            asked.remove();
        }
#endif
    }

    // A box that names no window (the second copy's "Application is already
    // running") stays on top, so the first copy's exit screen, kept on top
    // of other windows, cannot hide it.
    void boxWithoutWindowStaysOnTop()
    {
        QtDesktop desktop;
        Qt::WindowFlags flags;
        QString shown;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                flags = box->windowFlags();
                shown = box->text();
                box->accept();
            }
        });
        desktop.message(nullptr, u"Application is already running"_s, Desktop::Icon::Information, Desktop::Buttons::Ok);
        // Exactly as written: a line that reads in the program's direction gets no mark.
        QCOMPARE(shown, u"Application is already running"_s);
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    }

    // Every line of a message is laid out in the program's direction, also
    // one that begins with a path, isolated left to right, or a name,
    // isolated in its own direction.
    void linesReadInTheProgramsDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("text");
        QTest::newRow("Arabic, a path first") << Qt::RightToLeft
                                              << u"\u2066/tmp/x.rtf\u2069 \u0645\u0648\u062c\u0648\u062f.\r\n"
                                                 u"\u0647\u0644 \u062a\u0631\u064a\u062f\u061f"_s;
        QTest::newRow("Arabic, a path alone on its line")
            << Qt::RightToLeft << u"\u2066/tmp/x.rtf\u2069\n\u0645\u0648\u062c\u0648\u062f."_s;
        QTest::newRow("English, an Arabic name alone on its line")
            << Qt::LeftToRight << u"\u2068\u062a\u0642\u0631\u064a\u0631.rtf\u2069\nThis file name is too long."_s;
    }
    void linesReadInTheProgramsDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, text);
        QApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        QtDesktop desktop;
        QString shown;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        desktop.message(nullptr, text, Desktop::Icon::Warning, Desktop::Buttons::Ok);

        QTextDocument laidOut; // as the box's label lays its text out
        laidOut.setPlainText(shown);
        QCOMPARE(laidOut.blockCount(), int(text.count(u'\n')) + 1);
        for (QTextBlock line = laidOut.begin(); line.isValid(); line = line.next())
            QVERIFY2(line.textDirection() == direction, qPrintable(line.text()));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
