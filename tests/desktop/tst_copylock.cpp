// The single-copy claim, as copies of the program meet it: each copy is a
// process of its own (lockprobe) that takes the claim as the program does.
// Whatever happens to the runtime folder and the files in it, a running
// copy keeps the user's other copies out; whatever a crash, a sandbox, a
// cleaner or another program leaves where the lock file goes (the claim's
// fall-back), only a running copy stops a start. Copies named as the
// program names them meet as one on a display server however they reach
// it, and from another network namespace, and run side by side on two.
//
// Run as root (as CI does), the copies run as an unprivileged user in a
// folder of theirs: root may read and write any file, and would not meet
// the read-only and unreadable leftovers a person meets; and root can then
// be the other user who takes the claim's name first.
//
// On Windows the claim is a mutex of the session, which lies in no folder:
// what is left where a lock file goes does not bear on it, and those cases
// are skipped there, saying so; a copy that ends or is killed, and two
// copies at once, are checked on both systems.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

#ifdef Q_OS_WIN
constexpr auto NoFolderOnWindows = "Windows: the lock is a mutex of the session, in no folder; nothing left where a "
                                   "lock file goes bears on it";
#else
constexpr uid_t Unprivileged = 65534; // nobody

bool asRoot()
{
    return ::geteuid() == 0;
}
#endif

// The probe the copies run: a copy of the one built, in a folder the
// unprivileged user can reach (the build tree may lie in root's home, which
// only root may enter).
QString probe;

// The name of the claim the copies take, one for each test case so that
// none meets another's copies; empty: they take the lock file alone.
QString claim;

// A command as the copies run it: as the unprivileged user when the test
// runs as root.
QStringList asCopiesUser(const QStringList &command)
{
#ifndef Q_OS_WIN
    if (asRoot())
        return QStringList{u"setpriv"_s, u"--reuid=%1"_s.arg(Unprivileged), u"--regid=%1"_s.arg(Unprivileged),
                           u"--clear-groups"_s, u"--"_s} +
               command;
#endif
    return command;
}

// Starts a copy that holds the claim until the test closes its standard
// input, or for holdMs; or the shell command given, which has the probe as
// "$1", the lock's path as "$2", this host's name as "$3" and the claim's
// name as "$4".
void startCopy(QProcess &copy, const QString &path, int holdMs = -1, const QString &shellCommand = {})
{
    QStringList command = {probe, claim, path, holdMs < 0 ? u"until-closed"_s : QString::number(holdMs)};
    if (!shellCommand.isEmpty())
        command = {u"/bin/sh"_s, u"-c"_s, shellCommand, u"sh"_s, probe, path, QSysInfo::machineHostName(), claim};
    command = asCopiesUser(command);
    copy.start(command.takeFirst(), command);
}

// How a copy's start went: "taken", "held", "unavailable", or what went wrong.
QString outcomeOf(QProcess &copy)
{
    if (!copy.waitForReadyRead(10000)) {
        copy.kill();
        copy.waitForFinished();
        return u"no answer in 10 s"_s;
    }
    return QString::fromUtf8(copy.readLine()).trimmed();
}

QString startAndWait(const QString &path, const QString &shellCommand = {})
{
    QProcess copy;
    startCopy(copy, path, 0, shellCommand);
    copy.closeWriteChannel();
    QString outcome = outcomeOf(copy);
    copy.waitForFinished();
    return outcome;
}

#ifndef Q_OS_WIN
// The environment of a copy of the program: this one's without a display,
// and the entries given ("NAME=value").
QProcessEnvironment environmentOf(const QStringList &entries)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"WAYLAND_SOCKET"_s, u"XDG_RUNTIME_DIR"_s})
        environment.remove(name);
    for (const QString &entry : entries) {
        const qsizetype equals = entry.indexOf(u'=');
        environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    return environment;
}

// Starts a copy that takes the claim as the program does on Qt's platform,
// named from the environment given, with the system's runtime folders in
// systemFolders, and holds it until the test closes its standard input;
// in a network namespace of its own if asked.
void startProgramCopy(QProcess &copy, const QString &platform, const QStringList &environment,
                      const QString &systemFolders, bool ownNetwork = false)
{
    QStringList command = asCopiesUser({probe, u"--program"_s, platform, systemFolders, u"until-closed"_s});
    if (ownNetwork)
        command = QStringList{u"unshare"_s, u"-n"_s, u"--"_s} + command;
    copy.setProcessEnvironment(environmentOf(environment));
    copy.start(command.takeFirst(), command);
}

// The name of the claim and the path of the lock file that such a copy takes.
QStringList claimOf(const QString &platform, const QStringList &environment, const QString &systemFolders)
{
    QStringList command = asCopiesUser({probe, u"--names"_s, platform, systemFolders});
    QProcess names;
    names.setProcessEnvironment(environmentOf(environment));
    names.start(command.takeFirst(), command);
    if (!names.waitForFinished(10000))
        return {};
    return QString::fromUtf8(names.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
#endif

// Gives what the test made to the user the copies run as, as their own.
bool own(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true;
#else
    return !asRoot() || ::lchown(QFile::encodeName(path).constData(), Unprivileged, Unprivileged) == 0;
#endif
}

bool writeFile(const QString &path, const QByteArray &contents, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return false;
    file.close();
    return file.setPermissions(permissions) && own(path);
}

bool symlinkTo(const QString &target, const QString &path)
{
    return QFile::link(target, path) && own(path);
}

#ifndef Q_OS_WIN
// A stand-in in the folder given for the system's runtime folders
// (/run/user): the test's, with the copies' user's own folder in it, as the
// system makes them.
QString systemRuntimeFolders(const QDir &scratch)
{
    QString folders = scratch.filePath(u"run-user"_s);
    const QString theirs = folders + u'/' + QString::number(asRoot() ? Unprivileged : ::geteuid());
    if (!QDir().mkpath(theirs) ||
        !QFile::setPermissions(theirs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || !own(theirs))
        return {};
    return folders;
}
#endif

// What QLockFile left where the lock goes: "PID\nAPPNAME\nHOSTNAME\n".
QByteArray oldLock(qint64 pid)
{
    return QByteArray::number(pid) + "\nkemaris\n" + QSysInfo::machineHostName().toUtf8() + '\n';
}

constexpr QFile::Permissions ReadWrite = QFile::ReadOwner | QFile::WriteOwner;

#ifndef Q_OS_WIN
// Another user's program (the test's, as root) listening on the socket of
// the claim the copies take by that name: returns its descriptor.
int squat(const QString &name)
{
    const QByteArray bytes = name.toUtf8() + '.' + QByteArray::number(Unprivileged);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (bytes.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path + 1, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
    const int squatter = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (squatter >= 0 &&
        (::bind(squatter, reinterpret_cast<const sockaddr *>(&address), length) != 0 || ::listen(squatter, 8) != 0)) {
        ::close(squatter);
        return -1;
    }
    return squatter;
}
#endif

} // namespace

class TestCopyLock : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    QTemporaryDir tools;
    QString path; // where the lock goes

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        probe = QString::fromUtf8(LOCKPROBE); // beside the DLLs it needs; no other user runs it
#else
        QVERIFY(tools.isValid());
        const QFile::Permissions everyoneRuns = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(tools.path(), everyoneRuns));
        probe = tools.filePath(u"lockprobe"_s);
        QVERIFY(QFile::copy(QString::fromUtf8(LOCKPROBE), probe));
        QVERIFY(QFile::setPermissions(probe, everyoneRuns));
#endif
    }

    void init()
    {
        QVERIFY(scratch.isValid());
        QDir(scratch.path()).removeRecursively();
        QVERIFY(QDir().mkpath(scratch.path()));
        QVERIFY(QFile::setPermissions(scratch.path(), ReadWrite | QFile::ExeOwner));
        QVERIFY(own(scratch.path()));
        path = scratch.filePath(u"kemaris.lock"_s);
        static int cases = 0;
        claim = u"com.lorvanesoftwares.Kemaris.test-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(++cases);
    }

    void leftovers_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<QString>("outcome");
        for (const char *row :
             {"nothing", "empty file", "junk", "lock of a copy that has gone", "lock of another host's copy",
              "named pipe", "read-only file", "unreadable file", "dangling symbolic link", "symbolic link to a folder",
              "symbolic link to a file", "symbolic link loop", "empty folder", "leftover .rmlock file",
              "leftover .rmlock folder"})
            QTest::newRow(row) << QString::fromUtf8(row) << u"taken"_s;
        // Not ours to empty: the program runs without a lock.
        QTest::newRow("folder with a file in it") << u"folder with a file in it"_s << u"unavailable"_s;
    }
    // Whatever is left where the lock file goes, a start that has only the
    // file takes the lock at once (never waits, never gives up), and
    // touches nothing a link points to.
    void leftovers()
    {
#ifdef Q_OS_WIN
        QSKIP(NoFolderOnWindows);
#else
        claim.clear();
        QFETCH(QString, leftover);
        QFETCH(QString, outcome);
        const QString elsewhere = scratch.filePath(u"elsewhere"_s);
        const QByteArray precious = "someone's data";
        QVERIFY(QDir().mkdir(elsewhere) && own(elsewhere));
        QVERIFY(writeFile(elsewhere + u"/file"_s, precious, ReadWrite));

        QProcess gone;
        if (leftover == u"empty file"_s)
            QVERIFY(writeFile(path, {}, ReadWrite));
        else if (leftover == u"junk"_s)
            QVERIFY(writeFile(path, "\x7f\x01 not a lock \xff\n\n\n", ReadWrite));
        else if (leftover == u"lock of a copy that has gone"_s) {
            gone.start(u"/bin/true"_s, {});
            QVERIFY(gone.waitForStarted());
            const qint64 pid = gone.processId();
            QVERIFY(gone.waitForFinished());
            QVERIFY(writeFile(path, oldLock(pid), ReadWrite));
        } else if (leftover == u"lock of another host's copy"_s)
            QVERIFY(writeFile(path, "1\nkemaris\nanother-host.example\n", ReadWrite));
        else if (leftover == u"named pipe"_s)
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 && own(path));
        else if (leftover == u"read-only file"_s)
            QVERIFY(writeFile(path, oldLock(1), QFile::ReadOwner));
        else if (leftover == u"unreadable file"_s)
            QVERIFY(writeFile(path, oldLock(1), {}));
        else if (leftover == u"dangling symbolic link"_s)
            QVERIFY(symlinkTo(scratch.filePath(u"nowhere"_s), path));
        else if (leftover == u"symbolic link to a folder"_s)
            QVERIFY(symlinkTo(elsewhere, path));
        else if (leftover == u"symbolic link to a file"_s)
            QVERIFY(symlinkTo(elsewhere + u"/file"_s, path));
        else if (leftover == u"symbolic link loop"_s)
            QVERIFY(symlinkTo(path, path));
        else if (leftover == u"empty folder"_s)
            QVERIFY(QDir().mkdir(path) && own(path));
        else if (leftover == u"folder with a file in it"_s)
            QVERIFY(QDir().mkdir(path) && own(path) && writeFile(path + u"/file"_s, precious, ReadWrite));
        else if (leftover == u"leftover .rmlock file"_s) // what a take-over of a lock left, beside that lock
            QVERIFY(writeFile(path, oldLock(1), ReadWrite) && writeFile(path + u".rmlock"_s, {}, ReadWrite));
        else if (leftover == u"leftover .rmlock folder"_s)
            QVERIFY(writeFile(path, oldLock(1), ReadWrite) && QDir().mkdir(path + u".rmlock"_s) &&
                    own(path + u".rmlock"_s));

        QCOMPARE(startAndWait(path), outcome);

        // What links pointed to is as it was.
        QFile file(elsewhere + u"/file"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), precious);
        QCOMPARE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{u"file"_s});
        if (outcome == u"taken"_s) // and let go of when the copy ended
            QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
#endif
    }

    // A sandbox or a fresh PID namespace gives every start the same process
    // ID: a lock naming this very process is no sign of another copy.
    void lockNamingThisProcess()
    {
#ifdef Q_OS_WIN
        QSKIP(NoFolderOnWindows);
#else
        claim.clear();
        QCOMPARE(startAndWait(path, u"printf '%s\\n%s\\n%s\\n' $$ \"$(basename \"$1\")\" \"$3\" > \"$2\" && "
                                    u"exec \"$1\" \"$4\" \"$2\" 0"_s),
                 u"taken"_s);
#endif
    }

    // A running copy keeps every other start out for as long as it runs,
    // and the next start takes over the moment it ends, however it ends.
    void runningCopy_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("ends") << false;
        QTest::newRow("is killed") << true;
    }
    void runningCopy()
    {
        QFETCH(bool, killed);
        QProcess first;
        startCopy(first, path);
        QCOMPARE(outcomeOf(first), u"taken"_s);
        QCOMPARE(startAndWait(path), u"held"_s);
        QCOMPARE(startAndWait(path), u"held"_s);
        if (killed)
            first.kill();
        else
            first.closeWriteChannel();
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(startAndWait(path), u"taken"_s);
    }

    // However many copies look at a running copy's claim, each is kept out:
    // the running copy answers them, so that they never fill the queue of
    // those waiting to be let in (and the claim alone decides here, with no
    // lock file to fall back to).
    void manyCopiesLookingAtTheClaim()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: the claim is a mutex, which no number of copies fills");
#else
        QProcess first;
        startCopy(first, path);
        QCOMPARE(outcomeOf(first), u"taken"_s);
        QStringList outcomes;
        for (int copy = 0; copy < 100; ++copy)
            outcomes << startAndWait(QString());
        outcomes.removeDuplicates();
        QCOMPARE(outcomes, QStringList{u"held"_s});
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(10000));
#endif
    }

    // Whatever happens to the runtime folder while a copy runs (its lock
    // file removed, the folder made read-only or taken away, something put
    // in the lock file's place), and whatever runtime folder the next copy
    // is given, the next copy of the same user is kept out.
    void runtimeFolderChanges_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *row : {"lock file removed", "another runtime folder", "runtime folder read-only",
                                "runtime folder gone", "folder with a file where the lock goes"})
            QTest::newRow(row) << QString::fromUtf8(row);
    }
    void runtimeFolderChanges()
    {
#ifdef Q_OS_WIN
        QSKIP(NoFolderOnWindows);
#else
        QFETCH(QString, change);
        const QString folder = scratch.filePath(u"runtime"_s);
        QVERIFY(QDir().mkdir(folder) && QFile::setPermissions(folder, ReadWrite | QFile::ExeOwner) && own(folder));
        const QString lock = folder + u"/kemaris.lock"_s;
        QProcess first;
        const auto end = qScopeGuard([&] {
            QFile::setPermissions(folder, ReadWrite | QFile::ExeOwner);
            first.kill();
            first.waitForFinished();
        });
        startCopy(first, lock);
        QCOMPARE(outcomeOf(first), u"taken"_s);

        QString next = lock;
        if (change == u"lock file removed"_s) {
            QFile::remove(lock);
        } else if (change == u"another runtime folder"_s) {
            const QString other = scratch.filePath(u"other"_s);
            QVERIFY(QDir().mkdir(other) && own(other));
            next = other + u"/kemaris.lock"_s;
        } else if (change == u"runtime folder read-only"_s) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (change == u"runtime folder gone"_s) {
            QVERIFY(QDir(folder).removeRecursively());
        } else if (change == u"folder with a file where the lock goes"_s) {
            QFile::remove(lock);
            QVERIFY(QDir().mkdir(lock) && own(lock) && writeFile(lock + u"/file"_s, "someone's", ReadWrite));
        }
        QCOMPARE(startAndWait(next), u"held"_s);
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(startAndWait(next), u"taken"_s);
#endif
    }

    // A name of the claim made by another user's process (one that would
    // keep this user's copies out, were it taken for theirs) is not this
    // user's copy: a start runs, on the lock file, and that still keeps the
    // user's next copy out.
    void claimTakenByAnotherUser()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: the claim is a mutex of the session; another user's cannot be opened");
#else
        if (!asRoot())
            QSKIP("needs a second user: run as root, the copies run as an unprivileged one");
        // The test, as root, makes the socket the copies' claim is named for.
        const int squatter = squat(claim);
        QVERIFY(squatter >= 0);
        const auto end = qScopeGuard([&] { ::close(squatter); });

        QProcess first;
        startCopy(first, path);
        QCOMPARE(outcomeOf(first), u"taken"_s);
        // The lock file, sticky so that the runtime folder's cleaners leave
        // it in place however long the copy runs.
        struct stat status = {};
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &status) == 0);
        QVERIFY2(status.st_mode & S_ISVTX, "not sticky");
        QCOMPARE(startAndWait(path), u"held"_s);
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(10000));
#endif
    }

    // Copies of the program, each naming its claim from its environment as
    // the program does. Two ways of reaching one display server meet as one
    // copy, whatever else differs between them (the runtime folder; the
    // network namespace, where the claim's socket is another); copies on two
    // servers run side by side; and another user's program that took the
    // name of a display's claim first decides nothing. In the environments
    // (Qt's platform first): $A and $B are two X displays' numbers, $R and
    // $R2 two runtime folders, $L a symbolic link to $R; the Wayland
    // compositors' sockets wayland-k and wayland-j are in $R, wayland-k in
    // $R2 as well. A copy's runtime folder is $R unless its row says.
    void displayServers_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("squatted"); // the DISPLAY whose claim another user's program took first
        QTest::addColumn<bool>("ownNetwork");  // the second copy in a network namespace of its own
        QTest::addColumn<QString>("outcome");  // the second copy's

        const auto x = [](const QString &display) { return QStringList{u"xcb"_s, u"DISPLAY="_s + display}; };
        const auto wayland = [](const QStringList &entries) { return QStringList{u"wayland"_s} + entries; };
        const QStringList onA = x(u":$A"_s);
        const QStringList onK = wayland({u"WAYLAND_DISPLAY=wayland-k"_s});
        const QString held = u"held"_s, taken = u"taken"_s;
        // One local X server, however its display is spelled.
        QTest::newRow("X :N, unix:N") << onA << x(u"unix:$A"_s) << QString() << false << held;
        QTest::newRow("X :N, unix:N.0") << onA << x(u"unix:$A.0"_s) << QString() << false << held;
        QTest::newRow("X :N, :N.1") << onA << x(u":$A.1"_s) << QString() << false << held;
        QTest::newRow("X :N, its socket's path") << onA << x(u"/tmp/.X11-unix/X$A"_s) << QString() << false << held;
        QTest::newRow("X on Wayland, X") << wayland({u"DISPLAY=:$A"_s, u"WAYLAND_DISPLAY=wayland-k"_s}) << onA
                                         << QString() << false << held;
        // A server reached over TCP is named by its host: localhost:N may
        // be another machine's, forwarded by ssh, beside a local :N.
        QTest::newRow("X localhost:N, 127.0.0.1:N.0")
            << x(u"localhost:$A"_s) << x(u"127.0.0.1:$A.0"_s) << QString() << false << held;
        QTest::newRow("X :N, localhost:N") << onA << x(u"localhost:$A"_s) << QString() << false << taken;
        QTest::newRow("X :N, :M") << onA << x(u":$B"_s) << QString() << false << taken;
        // One Wayland compositor's socket, however its path is spelled.
        QTest::newRow("Wayland name, full path")
            << onK << wayland({u"WAYLAND_DISPLAY=$R/wayland-k"_s}) << QString() << false << held;
        QTest::newRow("Wayland name, path through a link")
            << onK << wayland({u"WAYLAND_DISPLAY=$L/wayland-k"_s}) << QString() << false << held;
        QTest::newRow("Wayland name, runtime folder through a link")
            << onK << wayland({u"XDG_RUNTIME_DIR=$L"_s, u"WAYLAND_DISPLAY=wayland-k"_s}) << QString() << false << held;
        QTest::newRow("Wayland, two compositors")
            << onK << wayland({u"WAYLAND_DISPLAY=wayland-j"_s}) << QString() << false << taken;
        QTest::newRow("Wayland, one name in two runtime folders")
            << onK << wayland({u"XDG_RUNTIME_DIR=$R2"_s, u"WAYLAND_DISPLAY=wayland-k"_s}) << QString() << false
            << taken;
        // The lock file decides where the socket cannot.
        QTest::newRow("squatted, another runtime folder")
            << onA << (onA + QStringList{u"XDG_RUNTIME_DIR=$R2"_s}) << u":$A"_s << false << held;
        QTest::newRow("squatted, the first copy on another display")
            << x(u":$B"_s) << onA << u":$A"_s << false << taken;
        QTest::newRow("network namespace") << onA << onA << QString() << true << held;
        QTest::newRow("network namespace, another runtime folder")
            << onA << (onA + QStringList{u"XDG_RUNTIME_DIR=$R2"_s}) << QString() << true << held;
        QTest::newRow("network namespace, another display") << onA << x(u":$B"_s) << QString() << true << taken;
    }
    void displayServers()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: one copy runs in a session, whatever it shows on");
#else
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, squatted);
        QFETCH(bool, ownNetwork);
        QFETCH(QString, outcome);
        if (!squatted.isEmpty() && !asRoot())
            QSKIP("needs a second user: run as root, the copies run as an unprivileged one");
        if (ownNetwork && !asRoot())
            QSKIP("needs root for a network namespace (unshare -n)");
        if (ownNetwork && QProcess::execute(u"unshare"_s, {u"-n"_s, u"true"_s}) != 0)
            QSKIP("the system refuses a network namespace here (unshare -n)");

        const QString runtime = scratch.filePath(u"runtime"_s), runtime2 = scratch.filePath(u"runtime2"_s),
                      link = scratch.filePath(u"link"_s);
        for (const QString &folder : {runtime, runtime2})
            QVERIFY(QDir().mkdir(folder) && QFile::setPermissions(folder, ReadWrite | QFile::ExeOwner) && own(folder));
        QVERIFY(symlinkTo(runtime, link));
        for (const QString &socket : {runtime + u"/wayland-k"_s, runtime + u"/wayland-j"_s, runtime2 + u"/wayland-k"_s})
            QVERIFY(writeFile(socket, {}, ReadWrite)); // stand-ins: only their paths count
        const QString systemFolders = systemRuntimeFolders(QDir(scratch.path()));
        QVERIFY(!systemFolders.isEmpty());

        // Display numbers no other test run uses at the same time.
        static int rows = 0;
        const int a = 1000 + int(QCoreApplication::applicationPid() % 100000) * 100 + 2 * rows++;
        const auto expand = [&](const QStringList &entries) {
            QStringList expanded = {u"XDG_RUNTIME_DIR="_s + runtime};
            for (QString entry : entries.mid(1))
                expanded << entry.replace(u"$A"_s, QString::number(a))
                                .replace(u"$B"_s, QString::number(a + 1))
                                .replace(u"$R2"_s, runtime2)
                                .replace(u"$R"_s, runtime)
                                .replace(u"$L"_s, link);
            return expanded;
        };

        int squatter = -1;
        QProcess one, two;
        const auto end = qScopeGuard([&] {
            for (QProcess *copy : {&one, &two}) {
                copy->kill();
                copy->waitForFinished();
            }
            if (squatter >= 0)
                ::close(squatter);
        });
        if (!squatted.isEmpty()) {
            const QStringList claim = claimOf(u"xcb"_s, expand({u"xcb"_s, u"DISPLAY="_s + squatted}), systemFolders);
            QVERIFY(!claim.isEmpty());
            squatter = squat(claim.constFirst());
            QVERIFY(squatter >= 0);
        }
        startProgramCopy(one, first.constFirst(), expand(first), systemFolders);
        QCOMPARE(outcomeOf(one), u"taken"_s);
        startProgramCopy(two, second.constFirst(), expand(second), systemFolders, ownNetwork);
        QCOMPARE(outcomeOf(two), outcome);
#endif
    }

    // A folder of another user's where the system keeps the copies' user's
    // runtime folder (no other user can make one there: the test does, as
    // root) is not theirs: a lock held in it fakes no running copy, and the
    // copies still keep each other out, on their own runtime folder's lock
    // where another user's program took the claim's socket.
    void systemRuntimeFolderOfAnotherUser()
    {
#ifdef Q_OS_WIN
        QSKIP(NoFolderOnWindows);
#else
        if (!asRoot())
            QSKIP("needs a second user: run as root, the copies run as an unprivileged one");
        const QString runtime = scratch.filePath(u"runtime"_s);
        QVERIFY(QDir().mkdir(runtime) && QFile::setPermissions(runtime, ReadWrite | QFile::ExeOwner) && own(runtime));
        const QString systemFolders = scratch.filePath(u"run-user"_s);
        const QString notTheirs = systemFolders + u'/' + QString::number(Unprivileged);
        QVERIFY(QDir().mkpath(notTheirs)); // root's, mode 0755: they may look in, not write
        const QStringList environment = {u"XDG_RUNTIME_DIR="_s + runtime,
                                         u"DISPLAY=:%1"_s.arg(QCoreApplication::applicationPid())};
        const QStringList claim = claimOf(u"xcb"_s, environment, systemFolders);
        QCOMPARE(claim.size(), 2);
        QCOMPARE(QFileInfo(claim[1]).absolutePath(), runtime);

        // The lock file they would take there, held.
        const QString fake = notTheirs + u'/' + QFileInfo(claim[1]).fileName();
        QVERIFY(writeFile(fake, {}, ReadWrite | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(::chown(QFile::encodeName(fake).constData(), 0, 0) == 0);
        const int held = ::open(QFile::encodeName(fake).constData(), O_RDONLY | O_CLOEXEC);
        const int squatter = squat(claim[0]);
        QProcess one, two;
        const auto end = qScopeGuard([&] {
            for (QProcess *copy : {&one, &two}) {
                copy->kill();
                copy->waitForFinished();
            }
            ::close(held);
            ::close(squatter);
        });
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0);
        QVERIFY(squatter >= 0);

        startProgramCopy(one, u"xcb"_s, environment, systemFolders);
        QCOMPARE(outcomeOf(one), u"taken"_s);
        startProgramCopy(two, u"xcb"_s, environment, systemFolders);
        QCOMPARE(outcomeOf(two), u"held"_s);
#endif
    }

    // A lock file that is another file's hard link (someone's notes linked
    // in where the lock goes) is cleared away, never locked or changed: the
    // notes keep their mode and words.
    void hardLinkWhereTheLockGoes()
    {
#ifdef Q_OS_WIN
        QSKIP(NoFolderOnWindows);
#else
        claim.clear();
        const QString notes = scratch.filePath(u"notes.txt"_s);
        QVERIFY(writeFile(notes, "my notes", ReadWrite | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(::link(QFile::encodeName(notes).constData(), QFile::encodeName(path).constData()) == 0);
        struct stat before = {};
        QVERIFY(::stat(QFile::encodeName(notes).constData(), &before) == 0);

        QCOMPARE(startAndWait(path), u"taken"_s);

        struct stat after = {};
        QVERIFY(::stat(QFile::encodeName(notes).constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QFile file(notes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("my notes"));
#endif
    }

    // Two copies started at the same moment, over any leftover: exactly
    // one takes the lock.
    void simultaneousStarts_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("fileAlone"); // the copies have the lock file alone
        QTest::newRow("nothing") << QString() << false;
#ifndef Q_OS_WIN
        QTest::newRow("lock file alone, nothing") << QString() << true;
        QTest::newRow("lock file alone, a lock of a copy that has gone") << u"gone"_s << true;
        QTest::newRow("lock file alone, a symbolic link") << u"link"_s << true;
#endif
    }
    void simultaneousStarts()
    {
        QFETCH(QString, leftover);
        QFETCH(bool, fileAlone);
        if (fileAlone)
            claim.clear();
        for (int round = 0; round < 5; ++round) {
            if (leftover == u"gone"_s)
                QVERIFY(writeFile(path, oldLock(1), ReadWrite));
            else if (leftover == u"link"_s)
                QVERIFY(symlinkTo(scratch.filePath(u"nowhere"_s), path));
            QProcess first, second;
            startCopy(first, path);
            startCopy(second, path);
            QStringList outcomes{outcomeOf(first), outcomeOf(second)};
            first.closeWriteChannel();
            second.closeWriteChannel();
            QVERIFY(first.waitForFinished(10000) && second.waitForFinished(10000));
            outcomes.sort();
            QCOMPARE(outcomes, (QStringList{u"held"_s, u"taken"_s}));
        }
    }
};

QTEST_GUILESS_MAIN(TestCopyLock)
#include "tst_copylock.moc"
