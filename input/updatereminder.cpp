#include "input/updatereminder.h"

#include "desktop/desktop.h"
#include "desktop/webpages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shifted(const QString &text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const int code = (ch.unicode() <= 0xFF ? ch.unicode() : u'?') + shift;
        if (code >= 0 && code <= 0xFF)
            result += QChar(code);
    }
    return result;
}

const QString SettingsSection = u"Settings"_s;

} // namespace

QString ScrambleText(const QString &text)
{
    return shifted(text, ScrambleShift);
}

QString UnscrambleText(const QString &text)
{
    return shifted(text, -ScrambleShift);
}

QString ReadSetting(const QString &application, const QString &section, const QString &key)
{
    return Desktop::current().readSetting(application, section, key);
}

void WriteSetting(const QString &application, const QString &section, const QString &key, const QString &value)
{
    Desktop::current().writeSetting(application, section, key, value);
}

QString SettingsApplicationName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The user's short date pattern with four-digit years. Literal characters
// outside the single-byte set (the Arabic right-to-left mark, Bulgarian
// "г.") come back from UnscrambleText as '?', so the pattern has '?' there.
static QString shortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(u"yyyy"_s))
        format.replace(u"yy"_s, u"yyyy"_s);
    for (QChar &ch : format) {
        if (ch.unicode() > 0xFF)
            ch = u'?';
    }
    return format;
}

// Written and read with Western digits: the native digits of Arabic, Persian,
// Bengali, Devanagari... lie outside the single-byte set and would never read back.
QString ReminderDateText(const QDate &date)
{
    return QLocale::c().toString(date, shortDateFormat());
}

QDate ReminderDateFromText(const QString &text)
{
    return QLocale::c().toDate(text, shortDateFormat());
}

void RemindAboutUpdate()
{
    Desktop &desktop = Desktop::current();
    const QString application = SettingsApplicationName();
    const QString key = ScrambleText(u"Duration"_s);
    const QDate today = desktop.today();
    const QString storedText = UnscrambleText(ReadSetting(application, SettingsSection, key));
    const QDate stored = ReminderDateFromText(storedText);

    // Nothing stored yet, or nothing that reads as a date: start counting today.
    if (storedText.isEmpty() || !stored.isValid()) {
        WriteSetting(application, SettingsSection, key, ScrambleText(ReminderDateText(today)));
        return;
    }
    const qint64 days = today.daysTo(stored);
    if (days >= -14 && days <= 14)
        return;

    const Desktop::Answer answer = desktop.message(
        nullptr,
        QCoreApplication::translate(
            "UpdateReminder", "There maybe an update to this software available\rDo you want to check for an update?"),
        Desktop::Icon::Information, Desktop::Buttons::YesNo);
    WriteSetting(application, SettingsSection, key, ScrambleText(ReminderDateText(today)));
    if (answer == Desktop::Answer::Yes)
        OpenWebPage(WebPage::DownloadPage);
}
