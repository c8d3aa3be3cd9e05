#pragma once

#include <QList>

#include <typeindex>
#include <typeinfo>

class QWidget;

// What a window does when it is loaded and unloaded.
class FormHooks {
public:
    virtual ~FormHooks() = default;
    virtual void formLoad() {}
    virtual void formUnload() {}
};

// The program's windows. Each kind exists at most once; a window's kind is
// its own class, so a new window needs no entry here. Touching a window
// that is not loaded creates it and runs its load step; unloading runs its
// unload step, hides it and discards it, so the next touch gives a fresh one.
// The accessors that create each window live with the code that owns the
// window's place in the program (About here, the others in lifecycle/).
namespace Forms {

using Kind = std::type_index;

template <typename T> Kind kindOf()
{
    return typeid(T);
}

// The loaded window of a kind, or null; never loads one.
QWidget *loaded(Kind kind);
template <typename T> T *loaded()
{
    return static_cast<T *>(loaded(kindOf<T>()));
}
template <typename T> bool isLoaded()
{
    return loaded(kindOf<T>()) != nullptr;
}
// The kinds of the loaded windows, oldest first.
QList<Kind> loadedKinds();

// Runs the unload step and discards the window; a window already being
// unloaded is not unloaded again.
void unload(Kind kind);
template <typename T> void unload()
{
    unload(kindOf<T>());
}
// Called by a window's close event: closing a window unloads it (when it
// is the loaded one of its kind).
void closedByUser(QWidget *window);

// Registers a window just created for its kind, then runs its load step
// (which may touch the window again).
void load(Kind kind, QWidget *window, FormHooks *hooks);

// The window of kind T, loaded first when it is not: T is created, prepare
// runs on it (to connect it to the rest of the program), then its load step.
template <typename T, typename Prepare> T &touch(Prepare prepare)
{
    if (T *window = loaded<T>())
        return *window;
    auto *window = new T;
    prepare(*window);
    load(kindOf<T>(), window, window);
    return *window;
}

template <typename T> T &touch()
{
    return touch<T>([](T &) {});
}

} // namespace Forms
