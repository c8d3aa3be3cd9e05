#pragma once

#include <QString>

// The refer-a-friend values, kept for the whole run. The exit screen's
// Submit stores the first five (trimmed of spaces) before any check.
extern QString strYourName;
extern QString strYourEmail;
extern QString strYourMessage;
extern QString strFriendName;
extern QString strFriendEmail;
extern QString strTellAFriendURL; // the last request address

namespace ReferAFriendPlaceholder {
using namespace Qt::Literals::StringLiterals;
inline const QString YourName = u"Your Name"_s;
inline const QString YourEmail = u"Your Email Address"_s;
inline const QString YourMessage = u"Your Message"_s;
inline const QString FriendName = u"Friend's Name"_s;
inline const QString FriendEmail = u"Friend's Email Address"_s;
} // namespace ReferAFriendPlaceholder

namespace ReferAFriendMessage {
using namespace Qt::Literals::StringLiterals;
// Told when the request would be longer than a browser and a web server take.
inline const QString TooLong = u"Your referral is too long to be sent. Please shorten your message and try again."_s;
} // namespace ReferAFriendMessage

// Leading and trailing space characters removed; tabs and line breaks stay.
QString TrimSpaces(const QString &text);

// The request address for the five values. Each value is percent-encoded as
// a query value, so nothing typed can add, drop or change a query key.
QString TellAFriendAddress(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
                           const QString &friendName, const QString &friendEmail);

// Checks the five stored values (telling the user of the first one missing)
// and opens the request address in the browser.
void SubmitTellAFriend();
