#include "desktop/copylock.h"

#include <QSocketNotifier>

#include <utility>

// What both systems' claims share; copylock_unix.cpp and
// copylock_windows.cpp hold the rest.

CopyLock::CopyLock(QString name, QString path) : m_name(std::move(name)), m_path(std::move(path)) {}

CopyLock::~CopyLock()
{
    release();
}

CopyLock &SingleCopyLock()
{
    static CopyLock lock(SingleCopyName(), SingleCopyLockPath());
    return lock;
}
