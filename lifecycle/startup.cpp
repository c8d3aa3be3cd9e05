#include "lifecycle/startup.h"

#include "input/formkit.h"
#include "input/frmmain.h"
#include "input/updatereminder.h"
#include "lifecycle/desktop.h"
#include "lifecycle/random.h"
#include "lifecycle/shutdown.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <cfenv>
#include <cmath>

qint16 intCoBrandRandomNumber = 0;

qint16 CoBrandPick(float r)
{
    const float value = r * 6.0f + 1.0f;
    // The default rounding mode goes to the nearest, halves to the even one.
    std::fesetround(FE_TONEAREST);
    return static_cast<qint16>(std::nearbyint(value));
}

void CoBrand_Randomize()
{
    intCoBrandRandomNumber = CoBrandPick(Random::Next());
    FrmMain &main = Forms::frmMain();
    switch (intCoBrandRandomNumber) {
    case 1:
    case 3:
    case 5:
        main.bringToFront(main.lblCobrand);
        break;
    case 2:
    case 4:
    case 6:
        main.bringToFront(main.lblFullBrand);
        break;
    default:
        break; // 7: the window's own order stands
    }
}

QLockFile &SingleCopyLock()
{
    // The runtime folder is the user's own (XDG_RUNTIME_DIR, mode 0700); a
    // shared folder like /tmp would let others block or fake the lock.
    static QLockFile lock([] {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir().mkpath(folder);
        return QDir(folder).filePath(QStringLiteral("kemaris.lock"));
    }());
    return lock;
}

bool StartUp()
{
    QLockFile &lock = SingleCopyLock();
    // A lock left by a copy that crashed or was killed names a process that
    // no longer runs; QLockFile then takes it over.
    lock.setStaleLockTime(0);
    // Only a lock that another copy holds stops this one; a lock that cannot
    // be made at all (no runtime folder, a full or read-only disk) is no sign
    // of another copy, and the program runs without it.
    if (!lock.isLocked() && !lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
        Desktop::current().message(nullptr, QStringLiteral("Application is already running"),
                                   Desktop::Icon::Information);
        UnloadAllForms();
        return false;
    }
    Random::SeedFromClock();
    RemindAboutUpdate();
    Forms::frmMain().show();
    CoBrand_Randomize();
    return true;
}
