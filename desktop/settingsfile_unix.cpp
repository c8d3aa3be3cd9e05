#include "desktop/settingsfile.h"

#include "desktop/lockfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The most a settings file of the program holds (its one setting takes a
// line), with room to spare for a hand's edits. What a file holds beyond it
// is no setting of the program's, and is not read.
constexpr qint64 LongestSettings = qint64(64) * 1024;

// Absent, or a regular file (also behind a symbolic link). Anything else, a
// named pipe above all, would hang a reader or be destroyed by a writer.
bool absentOrRegularFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return info.exists() && info.isFile();
    return !info.exists() || info.isFile();
}

// The first LongestSettings bytes of an overlong settings file, cut at the
// end of a line, as a temporary file in the folder given; null when they
// cannot be copied.
std::unique_ptr<QTemporaryFile> firstPartOf(const QString &path, const QString &folder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray first = file.read(LongestSettings);
    first.truncate(first.lastIndexOf('\n') + 1);
    auto copy = std::make_unique<QTemporaryFile>(folder + u"/.kemaris-XXXXXX"_s);
    if (!copy->open() || copy->write(first) != first.size() || !copy->flush())
        return nullptr;
    copy->close();
    return copy;
}

bool overlong(const QString &path)
{
    return QFileInfo(path).size() > LongestSettings;
}

bool setValue(const QString &path, const QString &section, const QString &key, const QString &value)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(section + u'/' + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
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
    std::unique_ptr<QTemporaryFile> firstPart;
    if (overlong(m_path) && !(firstPart = firstPartOf(m_path, QDir::tempPath())))
        return {};
    const QSettings settings(firstPart ? firstPart->fileName() : m_path, QSettings::IniFormat);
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
    if (!overlong(m_path))
        return setValue(m_path, section, key, value);
    // An overlong file is replaced by its first part with the value set.
    const std::unique_ptr<QTemporaryFile> firstPart = firstPartOf(m_path, QFileInfo(m_path).absolutePath());
    if (!firstPart || !setValue(firstPart->fileName(), section, key, value))
        return false;
    if (std::rename(QFile::encodeName(firstPart->fileName()).constData(), QFile::encodeName(m_path).constData()) != 0)
        return false;
    firstPart->setAutoRemove(false);
    return true;
}
