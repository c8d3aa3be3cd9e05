#pragma once

#include <QString>

// The per-user settings of an application: an INI file in the user's
// configuration folder ($XDG_CONFIG_HOME/<organization>/<application>.conf),
// the file QSettings keeps for them. Reading and writing never wait on it:
// a lock left behind by a crash is taken over, and a settings file or lock
// that is not a regular file (a folder, a named pipe) counts as no stored
// value and is never written over. Of a file longer than the program's
// settings ever are, only the first part is read (the rest is no setting
// of the program's), and a write replaces the file with that part and the
// value set. On Windows the store is QSettings' own
// there, the registry key HKEY_CURRENT_USER\Software\<organization>\<application>,
// which has no file or lock to leave behind.
class SettingsFile {
public:
    SettingsFile(const QString &organization, const QString &application);

    // The stored text, or empty text when there is none.
    QString read(const QString &section, const QString &key) const;
    // False when nothing could be stored.
    bool write(const QString &section, const QString &key, const QString &value) const;

private:
    bool usable() const;

    QString m_path;
};
