#include "desktop/copylock.h"

#include "content/project.h"

#include <windows.h>

using namespace Qt::Literals::StringLiterals;

CopyLock::Outcome CopyLock::take()
{
    if (isHeld())
        return Outcome::Taken;
    return takeClaim();
}

CopyLock::Outcome CopyLock::takeClaim()
{
    const QString name = u"Local\\"_s + QString(m_name).replace(u'\\', u'/');
    // Made and opened in one step: of two copies starting at once, exactly
    // one makes it. One made by another user's process in this session
    // cannot be opened (access denied): it is taken as a running copy's.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
    const DWORD error = GetLastError();
    if (!mutex)
        return error == ERROR_ACCESS_DENIED ? Outcome::HeldByRunningCopy : Outcome::Unavailable;
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Outcome::HeldByRunningCopy;
    }
    m_claim = reinterpret_cast<qintptr>(mutex);
    return Outcome::Taken;
}

void CopyLock::release()
{
    if (m_claim < 0)
        return;
    CloseHandle(reinterpret_cast<HANDLE>(m_claim));
    m_claim = -1;
}

QString SingleCopyName()
{
    // Named for the application id; the installer looks for the same name
    // to see a running copy.
    return Project::ApplicationId;
}

QString SingleCopyLockPath()
{
    return {};
}
