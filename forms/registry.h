#pragma once

#include <QList>

class QWidget;

enum class FormKind { PersonalDetails, Report, About, ExitScreen };

// What a window does when it is loaded and unloaded.
class FormHooks {
public:
    virtual ~FormHooks() = default;
    virtual void formLoad() {}
    virtual void formUnload() {}
};

// The program's windows. Each kind exists at most once. Touching a window
// that is not loaded creates it and runs its load step; unloading runs its
// unload step, hides it and discards it, so the next touch gives a fresh one.
// The accessors that create each window live with the code that owns the
// window's place in the program (About here, the others in lifecycle/).
namespace Forms {

bool isLoaded(FormKind kind);
// The loaded window of a kind, or null; never loads one.
QWidget *loaded(FormKind kind);
// The loaded windows, oldest first.
QList<FormKind> loadedKinds();
// Runs the unload step and discards the window; a window already being
// unloaded is not unloaded again.
void unload(FormKind kind);
// Called by a window's close event: closing a window unloads it.
void closedByUser(FormKind kind);

// Registers a window just created for its kind, then runs its load step
// (which may touch the window again).
void load(FormKind kind, QWidget *window, FormHooks *hooks);

// The window of a kind, loaded first when it is not: T is created, prepare
// runs on it (to connect it to the rest of the program), then its load step.
template <typename T, typename Prepare> T &touch(FormKind kind, Prepare prepare)
{
    if (QWidget *window = loaded(kind))
        return *static_cast<T *>(window);
    auto *window = new T;
    prepare(*window);
    load(kind, window, window);
    return *window;
}

template <typename T> T &touch(FormKind kind)
{
    return touch<T>(kind, [](T &) {});
}

} // namespace Forms
