/*
 * Keeps the refer-a-friend values for the run, checks them against empty or placeholder text,
 * builds the percent-encoded request address and hands it to the browser. SubmitTellAFriend drives
 * the path: ReferralFault finds the first missing value, TellAFriendAddress builds the address
 * into strTellAFriendURL, and the encoded length is checked against MaxReferralLength before the
 * desktop opens it. Each message to the user appears over the loaded exit screen. The five stored
 * values must be set before SubmitTellAFriend runs, which only reads them.
 */
#include "exitscreen/referafriend.h"

#include "desktop/desktop.h"
#include "desktop/webpages.h"
#include "exitscreen/exitscreen.h"
#include "forms/registry.h"

#include <QCoreApplication>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

QString strYourName;
QString strYourEmail;
QString strYourMessage;
QString strFriendName;
QString strFriendEmail;
QString strTellAFriendURL;

namespace {

// QT_TRANSLATE_NOOP only marks a string for extraction; the lookup happens here, at call time, in
// the language then in use.
QString text(const char *source)
{
    return QCoreApplication::translate("ReferAFriend", source);
}

} // namespace

namespace ReferAFriendPlaceholder {
QString YourName()
{
    return text(QT_TRANSLATE_NOOP("ReferAFriend", "Your Name"));
}
QString YourEmail()
{
    return text(QT_TRANSLATE_NOOP("ReferAFriend", "Your Email Address"));
}
QString YourMessage()
{
    return text(QT_TRANSLATE_NOOP("ReferAFriend", "Your Message"));
}
QString FriendName()
{
    return text(QT_TRANSLATE_NOOP("ReferAFriend", "Friend's Name"));
}
QString FriendEmail()
{
    return text(QT_TRANSLATE_NOOP("ReferAFriend", "Friend's Email Address"));
}
} // namespace ReferAFriendPlaceholder

namespace ReferAFriendMessage {
QString TooLong()
{
    // Whatever made it long (a name, an address, or the message box that
    // Tab reaches below the form), what was typed is to be shortened.
    return text(QT_TRANSLATE_NOOP("ReferAFriend", "Your referral is too long to be sent. Please shorten what you "
                                                  "have typed and try again."));
}
QString NoBrowser()
{
    return text(QT_TRANSLATE_NOOP("ReferAFriend", "The web page could not be opened. Please check that a web "
                                                  "browser is installed and chosen as your default browser."));
}
} // namespace ReferAFriendMessage

// Only U+0020 is trimmed: "  Ann \t" gives first 2, stops last at the tab, and returns "Ann \t".
// An all-space string ends with first equal to last, so the result is empty.
QString TrimSpaces(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

QString TellAFriendAddress(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
                           const QString &friendName, const QString &friendEmail)
{
    // Every byte of the UTF-8 form outside the unreserved characters is escaped, so '&', '=' and
    // '#' in a value become %26, %3D and %23; the result is pure ASCII, so fromLatin1 loses
    // nothing.
    const auto value = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // The values follow the form's order as taf1 to taf5; taf6 is the site's own address, added
    // unencoded because nothing typed goes into it.
    return SiteBaseAddress() + u"/kemaris/ssd.php?page=orvex-refer-a-friend"_s + u"&taf1="_s + value(yourName) +
           u"&taf2="_s + value(yourEmail) + u"&taf3="_s + value(yourMessage) + u"&taf4="_s + value(friendName) +
           u"&taf5="_s + value(friendEmail) + u"&taf6="_s + SiteBaseAddress() + u"/kemaris/"_s;
}

QString ReferralFault(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
                      const QString &friendName, const QString &friendEmail)
{
    using namespace ReferAFriendPlaceholder;
    // The struct holds references to the arguments, which outlive this call; the placeholders are
    // made afresh, in the language in use.
    const struct {
        const QString &value;
        QString placeholder;
        const char *message;
    } checks[] = {
        {yourName, YourName(), QT_TRANSLATE_NOOP("ReferAFriend", "Please Enter Your Name")},
        {yourEmail, YourEmail(), QT_TRANSLATE_NOOP("ReferAFriend", "Please Enter Your Email")},
        {yourMessage, YourMessage(), QT_TRANSLATE_NOOP("ReferAFriend", "Please Enter Your Message")},
        {friendName, FriendName(), QT_TRANSLATE_NOOP("ReferAFriend", "Please Enter Your Friend's Name")},
        {friendEmail, FriendEmail(), QT_TRANSLATE_NOOP("ReferAFriend", "Please Enter Your Friend's Email")},
    };
    // The checks run in form order and the first failure wins: with both names empty, only "Please
    // Enter Your Name" is returned. The comparison is case-sensitive, so "  Your Name " fails but
    // "your name" passes.
    for (const auto &check : checks) {
        const QString trimmed = TrimSpaces(check.value);
        if (trimmed.isEmpty() || trimmed == check.placeholder)
            return text(check.message);
    }
    return {};
}

void SubmitTellAFriend()
{
    // The lambda captures nothing, so the copy taken at the end stays valid after this function
    // returns.
    const auto tell = [](const QString &message) {
        // Over the exit screen, which stays on top of everything else.
        Desktop::current().message(Forms::Loaded<ExitScreen>(), message, Desktop::Icon::Critical);
    };
    if (const QString fault = ReferralFault(strYourName, strYourEmail, strYourMessage, strFriendName, strFriendEmail);
        !fault.isEmpty()) {
        tell(fault);
        return;
    }
    // Stored before the length check, so strTellAFriendURL holds the last built address even when
    // it is refused.
    strTellAFriendURL = TellAFriendAddress(strYourName, strYourEmail, strYourMessage, strFriendName, strFriendEmail);
    // Unlike a page, the request is lost if it does not reach the maker's
    // site: too long for a browser and a web server, or no browser to take
    // it, the user is told, and the form keeps what was typed.
    const QUrl request = WebAddress(strTellAFriendURL);
    // The count is of the encoded form: a letter outside ASCII takes two or more UTF-8 bytes and
    // three characters per byte, so 1000 Cyrillic letters already add 6000.
    if (request.toEncoded().size() > MaxReferralLength) {
        tell(ReferAFriendMessage::TooLong());
        return;
    }
    // The callback captures tell by copy and tells NoBrowser whenever the desktop calls it, which
    // may be after this function has returned.
    Desktop::current().openAddressWatched(request, [tell] { tell(ReferAFriendMessage::NoBrowser()); });
}
