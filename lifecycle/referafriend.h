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
inline constexpr char16_t YourName[] = u"Your Name";
inline constexpr char16_t YourEmail[] = u"Your Email Address";
inline constexpr char16_t YourMessage[] = u"Your Message";
inline constexpr char16_t FriendName[] = u"Friend's Name";
inline constexpr char16_t FriendEmail[] = u"Friend's Email Address";
} // namespace ReferAFriendPlaceholder

// Leading and trailing space characters removed; tabs and line breaks stay.
QString TrimSpaces(const QString &text);

// The request address for the five values. Each value is percent-encoded as
// a query value, so nothing typed can add, drop or change a query key.
QString TellAFriendAddress(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
                           const QString &friendName, const QString &friendEmail);

// Checks the five stored values (telling the user of the first one missing)
// and opens the request address in the browser.
void SubmitTellAFriend();
