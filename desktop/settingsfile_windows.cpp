/*
 * Keeps the program's per-user settings through QSettings in its native format: the store's name
 * is found once at construction, and each read or write opens a fresh QSettings on it, so nothing
 * stays open between calls.
 */
#include "desktop/settingsfile.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

// QSettings' store on Windows: the registry, which has no file or lock to
// leave behind.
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
    // Writing out now lets the returned status tell whether the value was stored.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
