#include "desktop/settingsfile.h"

#include "desktop/lockfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

#ifdef Q_OS_WIN

SettingsFile::SettingsFile(const QString &organization, const QString &application)
    : m_path(QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, application).fileName())
{
}

QString SettingsFile::read(const QString &section, const QString &key) const
{
    const QSettings settings(m_path, QSettings::NativeFormat);
    return settings.value(section + u'/' + key).toString();
}

bool SettingsFile::write(const QString &section, const QString &key, const QString &value) const
{
    QSettings settings(m_path, QSettings::NativeFormat);
    settings.setValue(section + u'/' + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

#else

namespace {

// Absent, or a regular file (also behind a symbolic link). Anything else, a
// named pipe above all, would hang a reader or be destroyed by a writer.
bool absentOrRegularFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return info.exists() && info.isFile();
    return !info.exists() || info.isFile();
}

} // namespace

SettingsFile::SettingsFile(const QString &organization, const QString &application)
    : m_path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + organization + u'/' +
             application + u".conf"_s)
{
}

bool SettingsFile::usable() const
{
    // QSettings guards its writes with this lock file beside the settings.
    return absentOrRegularFile(m_path) && absentOrRegularFile(m_path + u".lock"_s);
}

QString SettingsFile::read(const QString &section, const QString &key) const
{
    if (!usable() || !QFileInfo::exists(m_path))
        return {};
    const QSettings settings(m_path, QSettings::IniFormat);
    return settings.value(section + u'/' + key).toString();
}

bool SettingsFile::write(const QString &section, const QString &key, const QString &value) const
{
    if (!usable())
        return false;
    // QSettings waits as long as its lock is there, and a lock cut short by
    // a crash stays until it is thirty seconds old; so a lock left there is
    // cleared (or found held by another live writer) first, without waiting.
    if (const QString lockPath = m_path + u".lock"_s; QFileInfo::exists(lockPath)) {
        QLockFile lock(lockPath);
        if (TakeLock(lock) != LockOutcome::Taken)
            return false;
    }
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(section + u'/' + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

#endif
