#pragma once

// Finds a window's control by its objectName, as a test reaches it.

#include <QObject>

template <typename T> T *Child(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()), T::staticMetaObject.className(), name);
    return found;
}
