#include "forms/registry.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>

namespace {

struct Slot {
    QPointer<QWidget> widget;
    FormHooks *hooks = nullptr;
    bool unloading = false;
    quint64 loadOrder = 0;
};

// A slot for every kind that has ever been loaded: a new kind of window
// needs no room made for it here.
std::map<Forms::Kind, Slot> formSlots;
quint64 loadCounter = 0;

Slot &slotOf(Forms::Kind kind)
{
    return formSlots[kind];
}

} // namespace

namespace Forms {

void Load(Kind kind, QWidget *window, FormHooks *hooks)
{
    Slot &slot = slotOf(kind);
    slot.widget = window;
    slot.hooks = hooks;
    slot.unloading = false;
    slot.loadOrder = ++loadCounter;
    hooks->formLoad();
}

QWidget *Loaded(Kind kind)
{
    return slotOf(kind).widget.data();
}

QList<Kind> LoadedKinds()
{
    QList<Kind> kinds;
    for (const auto &[kind, slot] : formSlots) {
        if (slot.widget)
            kinds.append(kind);
    }
    std::sort(kinds.begin(), kinds.end(), [](Kind a, Kind b) { return slotOf(a).loadOrder < slotOf(b).loadOrder; });
    return kinds;
}

void Unload(Kind kind)
{
    Slot &slot = slotOf(kind);
    if (!slot.widget || slot.unloading)
        return;
    slot.unloading = true;
    QPointer<QWidget> window = slot.widget;
    slot.hooks->formUnload();
    // The unload step may have ended everything; what is left is discarded.
    if (window) {
        window->hide();
        window->deleteLater();
    }
    if (slot.widget == window) {
        slot.widget.clear();
        slot.hooks = nullptr;
    }
    slot.unloading = false;
}

void ClosedByUser(QWidget *window)
{
    for (const auto &[kind, slot] : formSlots) {
        if (slot.widget && slot.widget == window) {
            Unload(kind);
            return;
        }
    }
}

} // namespace Forms
