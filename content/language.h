#pragma once

#include <QLocale>
#include <QString>

// The language the program speaks to the person: English, as its texts are
// written, unless a translation is in use (app/translations.h chooses it).
namespace Language {

// The locale of the language in use: English (United States) where no
// translation is. Month names and the letters a name may hold follow it.
QLocale Current();
// The name of the translation in use ("ar", "pt_BR"), as its files and the
// folders of its prose are named; empty for English.
QString Code();
// Whether English, the program's own language, is in use.
bool IsEnglish();

// Speaks the translation of that name; empty text: English.
void Set(const QString &code);

} // namespace Language
