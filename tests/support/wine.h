#pragma once

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Whether the test runs under Wine, whose own system library names its
// version (Windows' has no such entry). Cases that Wine cannot show skip
// there, saying why, and only there.
inline bool UnderWine()
{
#ifdef Q_OS_WIN
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}
