#pragma once

// Finds a window's control (a widget, a menu or a menu entry) by its
// objectName, as a test reaches it. The windows keep their controls to
// themselves; the name is how tests and assistive tools know them. The name
// must be that of exactly one object of the kind asked for: a name given
// twice would let a test look at the wrong control.

#include <QAnyStringView>
#include <QObject>

template <typename T> T *Child(const QObject *window, QAnyStringView name)
{
    const QString wanted = name.toString();
    const QList<T *> found = window->findChildren<T *>(wanted);
    if (found.size() != 1)
        qFatal("%s has %d %s named %s", qPrintable(window->objectName()), int(found.size()),
               T::staticMetaObject.className(), qPrintable(wanted));
    return found.constFirst();
}
