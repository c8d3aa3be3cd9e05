/*
 * Keeps the refer-a-friend values for the run, checks them on Submit and opens a request address
 * built from them. SubmitTellAFriend walks the five stored values in order and trims spaces from
 * each. It stops at the first value that is empty or still equal to its placeholder, and tells the
 * user over the exit screen. Only when all five pass does it build the address, store it in
 * strTellAFriendURL and open it.
 */
#include "lifecycle/referafriend.h"

#include "input/webpages.h"
#include "lifecycle/desktop.h"
#include "lifecycle/forms.h"

#include <QUrl>

QString strYourName;
QString strYourEmail;
QString strYourMessage;
QString strFriendName;
QString strFriendEmail;
QString strTellAFriendURL;

QString TrimSpaces(const QString &text)
{
    // Only the space character is trimmed. For example, "  Ann\t " becomes "Ann\t", because the
    // tab stops the backward scan.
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
    // toPercentEncoding leaves only unreserved characters as they are, so an & or = typed in a
    // value becomes %26 or %3D.
    const auto value = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    return SiteBaseAddress() + u"/kemaris/ssd.php?page=orvex-refer-a-friend"_qs + u"&taf1="_qs + value(yourName) +
           u"&taf2="_qs + value(yourEmail) + u"&taf3="_qs + value(yourMessage) + u"&taf4="_qs + value(friendName) +
           u"&taf5="_qs + value(friendEmail) + u"&taf6="_qs + SiteBaseAddress() + u"/kemaris/"_qs;
}

void SubmitTellAFriend()
{
    const struct {
        const QString &value;
        const char16_t *placeholder;
        const char *message;
    } checks[] = {
        {strYourName, ReferAFriendPlaceholder::YourName, "Please Enter Your Name"},
        {strYourEmail, ReferAFriendPlaceholder::YourEmail, "Please Enter Your Email"},
        {strYourMessage, ReferAFriendPlaceholder::YourMessage, "Please Enter Your Message"},
        {strFriendName, ReferAFriendPlaceholder::FriendName, "Please Enter Your Friend's Name"},
        {strFriendEmail, ReferAFriendPlaceholder::FriendEmail, "Please Enter Your Friend's Email"},
    };
    for (const auto &check : checks) {
        const QString trimmed = TrimSpaces(check.value);
        if (trimmed.isEmpty() || trimmed == QStringView(check.placeholder)) {
            // Over the exit screen, which stays on top of everything else.
            Desktop::current().message(Forms::loaded(FormKind::NagScreen), QString::fromLatin1(check.message),
                                       Desktop::Icon::Critical);
            // Returns at the first failing check, so the user hears of one missing value at a time
            // and no address is opened.
            return;
        }
    }
    strTellAFriendURL = TellAFriendAddress(strYourName, strYourEmail, strYourMessage, strFriendName, strFriendEmail);
    OpenWebAddress(strTellAFriendURL);
}
