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

template <typename T> Kind KindOf()
{
    return typeid(T);
}

// The loaded window of a kind, or null; never loads one.
QWidget *Loaded(Kind kind);
template <typename T> T *Loaded()
{
    return static_cast<T *>(Loaded(KindOf<T>()));
}
template <typename T> bool IsLoaded()
{
    return Loaded(KindOf<T>()) != nullptr;
}
// The kinds of the loaded windows, oldest first.
QList<Kind> LoadedKinds();

// Runs the unload step and discards the window; a window already being
// unloaded is not unloaded again.
void Unload(Kind kind);
template <typename T> void Unload()
{
    Unload(KindOf<T>());
}
// Called by a window's close event: closing a window unloads it (when it
// is the loaded one of its kind).
void ClosedByUser(QWidget *window);

// Registers a window just created for its kind, then runs its load step
// (which may touch the window again).
void Load(Kind kind, QWidget *window, FormHooks *hooks);

// The window of kind T, loaded first when it is not: T is created, prepare
// runs on it (to connect it to the rest of the program), then its load step.
template <typename T, typename Prepare> T &Touch(Prepare prepare)
{
    if (T *window = Loaded<T>())
        return *window;
    auto *window = new T;
    prepare(*window);
    Load(KindOf<T>(), window, window);
    return *window;
}

template <typename T> T &Touch()
{
    return Touch<T>([](T &) {});
}

} // namespace Forms
