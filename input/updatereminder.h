#pragma once

#include <QDate>
#include <QString>

// The fixed shift of ScrambleText and UnscrambleText. Stored settings depend
// on it: never change it.
inline constexpr int ScrambleShift = 7;

// Obscures a text by moving every character code (in the single-byte
// character set, 0-255) up by the shift; a character pushed past 255 is
// dropped, one outside the set counts as '?'.
QString ScrambleText(const QString &text);
// The reverse: codes move down; one pushed below 0 is dropped.
QString UnscrambleText(const QString &text);

// The per-user settings store, addressed by application, section and key.
QString ReadSetting(const QString &application, const QString &section, const QString &key);
void WriteSetting(const QString &application, const QString &section, const QString &key, const QString &value);

// The running executable's file name without extension.
QString SettingsApplicationName();
// A date as the reminder stores it: the user's short date format, with
// four-digit years so that reading it back never lands in another century,
// and Western digits so that it survives ScrambleText in every locale.
QString ReminderDateText(const QDate &date);
QDate ReminderDateFromText(const QString &text);

// Every fourteen days, asks whether to look for a newer version and opens
// the download page on Yes. The date of the last question is kept in the
// per-user settings.
void RemindAboutUpdate();
