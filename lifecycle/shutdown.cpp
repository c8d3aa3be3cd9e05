#include "lifecycle/shutdown.h"

#include "desktop/desktop.h"
#include "forms/registry.h"

namespace {
bool endingAll = false;
} // namespace

bool UnloadingAllForms()
{
    return endingAll;
}

void UnloadAllForms()
{
    if (endingAll)
        return; // reached again from an unload step: the first call ends the process
    endingAll = true;
    for (const Forms::Kind kind : Forms::LoadedKinds())
        Forms::Unload(kind);
    Desktop::current().endProcess(0);
    // Only a test's desktop comes back here.
    endingAll = false;
}
