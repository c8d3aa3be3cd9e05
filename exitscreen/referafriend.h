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

// What each box of the form holds until something is typed in it, in the
// language in use; the checks compare the values with these.
namespace ReferAFriendPlaceholder {
QString YourName();
QString YourEmail();
QString YourMessage();
QString FriendName();
QString FriendEmail();
} // namespace ReferAFriendPlaceholder

// The longest request (percent-encoded) handed to a browser. Common web
// servers refuse a request line over 8 KiB (Apache's and nginx's defaults),
// and some browsers and the system's limit on one argument stop well
// before the megabytes a person can paste.
inline constexpr qsizetype MaxReferralLength = 8000;

namespace ReferAFriendMessage {
// Told when the request would be longer than a browser and a web server take.
QString TooLong();
// Told when no browser could be started, or it could not open the request.
QString NoBrowser();
} // namespace ReferAFriendMessage

// Leading and trailing space characters removed; tabs and line breaks stay.
QString TrimSpaces(const QString &text);

// What stops a referral of these five values: the message for the first one
// that is empty or still its placeholder (spaces around it aside), or empty
// text when all five may be sent.
QString ReferralFault(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
                      const QString &friendName, const QString &friendEmail);

// The request address for the five values. Each value is percent-encoded as
// a query value, so nothing typed can add, drop or change a query key.
QString TellAFriendAddress(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
                           const QString &friendName, const QString &friendEmail);

// Checks the five stored values (telling the user of the first one missing)
// and opens the request address in the browser; a request that cannot reach
// the browser is told, and the exit screen keeps what was typed.
void SubmitTellAFriend();
