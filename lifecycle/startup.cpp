#include "lifecycle/startup.h"

#include "desktop/copylock.h"
#include "desktop/desktop.h"
#include "engine/random.h"
#include "input/personaldetailswindow.h"
#include "input/updatereminder.h"
#include "lifecycle/mainwindows.h"
#include "lifecycle/shutdown.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

qint16 intCoBrandRandomNumber = 0;

qint16 CoBrandPick(float r)
{
    const float value = r * 6.0f + 1.0f;
    // To the nearest whole number; a value halfway between two goes to the
    // even one (1.5 gives 2, 6.5 gives 6).
    const float below = std::floor(value);
    const float fraction = value - below;
    const bool up = fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f);
    return static_cast<qint16>(up ? below + 1.0f : below);
}

void CoBrand_Randomize()
{
    intCoBrandRandomNumber = CoBrandPick(Random::Next());
    PersonalDetailsWindow &main = Forms::frmMain();
    switch (intCoBrandRandomNumber) {
    case 1:
    case 3:
    case 5:
        main.bringToFront(PersonalDetailsWindow::Promotion::CoBrand);
        break;
    case 2:
    case 4:
    case 6:
        main.bringToFront(PersonalDetailsWindow::Promotion::FullBrand);
        break;
    default:
        break; // 7: the window's own order stands
    }
}

bool StartUp()
{
    // Only a lock that another running copy holds stops this one. One that
    // cannot be made at all (no runtime folder, a full or read-only disk, a
    // folder with files in it in its place) is no sign of another copy: the
    // program runs without it.
    if (SingleCopyLock().take() == CopyLock::Outcome::HeldByRunningCopy) {
        Desktop::current().message(nullptr, QCoreApplication::translate("StartUp", "Application is already running"),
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
