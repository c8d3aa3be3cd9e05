#include "exitscreen/referafriend.h"

#include "desktop/desktop.h"
#include "desktop/webpages.h"
#include "forms/registry.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

QString strYourName;
QString strYourEmail;
QString strYourMessage;
QString strFriendName;
QString strFriendEmail;
QString strTellAFriendURL;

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
    const auto value = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    return SiteBaseAddress() + u"/kemaris/ssd.php?page=orvex-refer-a-friend"_s + u"&taf1="_s + value(yourName) +
           u"&taf2="_s + value(yourEmail) + u"&taf3="_s + value(yourMessage) + u"&taf4="_s + value(friendName) +
           u"&taf5="_s + value(friendEmail) + u"&taf6="_s + SiteBaseAddress() + u"/kemaris/"_s;
}

QString ReferralFault(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
                      const QString &friendName, const QString &friendEmail)
{
    using namespace ReferAFriendPlaceholder;
    const struct {
        const QString &value;
        const QString &placeholder;
        QString message;
    } checks[] = {
        {yourName, YourName, u"Please Enter Your Name"_s},
        {yourEmail, YourEmail, u"Please Enter Your Email"_s},
        {yourMessage, YourMessage, u"Please Enter Your Message"_s},
        {friendName, FriendName, u"Please Enter Your Friend's Name"_s},
        {friendEmail, FriendEmail, u"Please Enter Your Friend's Email"_s},
    };
    for (const auto &check : checks) {
        const QString trimmed = TrimSpaces(check.value);
        if (trimmed.isEmpty() || trimmed == check.placeholder)
            return check.message;
    }
    return {};
}

void SubmitTellAFriend()
{
    const auto tell = [](const QString &message) {
        // Over the exit screen, which stays on top of everything else.
        Desktop::current().message(Forms::loaded(FormKind::ExitScreen), message, Desktop::Icon::Critical);
    };
    if (const QString fault = ReferralFault(strYourName, strYourEmail, strYourMessage, strFriendName, strFriendEmail);
        !fault.isEmpty()) {
        tell(fault);
        return;
    }
    strTellAFriendURL = TellAFriendAddress(strYourName, strYourEmail, strYourMessage, strFriendName, strFriendEmail);
    // Unlike a page, the request is lost if it does not reach the maker's
    // site: too long for a browser and a web server, or no browser to take
    // it, the user is told, and the form keeps what was typed.
    const QUrl request = WebAddress(strTellAFriendURL);
    if (request.toEncoded().size() > MaxReferralLength) {
        tell(ReferAFriendMessage::TooLong);
        return;
    }
    Desktop::current().openAddressWatched(request, [tell] { tell(ReferAFriendMessage::NoBrowser); });
}
