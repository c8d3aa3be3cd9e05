/*
 * Reads the compiled-in prose and finds the portrait resources. A text is looked for first in the
 * current language's folder and falls back to the English file; the exit-screen and About texts
 * then have the brand names filled in.
 */
#include "content/content.h"

#include "content/brand.h"
#include "content/language.h"

#include <QFile>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace Content {

QString TextPath(QStringView stem)
{
    return u":/text/"_s + stem.toString() + u".txt"_s;
}

namespace {

// Null when there is no such file.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Strips every trailing CR and LF, so a Windows line ending or several blank lines go as well.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

} // namespace

QString ReadText(QStringView stem)
{
    if (!Language::IsEnglish()) {
        // For example :/text/pt_BR/about.txt; where that file is missing the result is null and
        // the English file is read instead.
        QString translated = readFile(u":/text/"_s + Language::Code() + u'/' + stem.toString() + u".txt"_s);
        if (!translated.isNull())
            return translated;
    }
    return readFile(TextPath(stem));
}

QString PortraitPath(QStringView stem)
{
#ifdef KEMARIS_SVG
    return u":/portraits/"_s + stem.toString() + u".svg"_s;
#else
    return u":/portraits/"_s + stem.toString();
#endif
}

#ifndef KEMARIS_SVG
DrawnPicture PortraitPicture(const QString &portrait, qreal screenScale)
{
    constexpr int drawnAt[] = {KEMARIS_PORTRAIT_SCALES}; // percent, smallest first
    const int wanted = qRound(screenScale * 100);
    const int *fits = std::find_if(std::begin(drawnAt), std::end(drawnAt), [=](int p) { return p >= wanted; });
    // Were the scales 100 and 200, a screen scale of 1.25 rounds to 125 and takes 200, while 3.0
    // finds none at or above 300 and takes the largest, 200.
    const int percent = fits != std::end(drawnAt) ? *fits : drawnAt[std::size(drawnAt) - 1];
    return {portrait + u'/' + QString::number(percent) + u".png"_s, percent / 100.0};
}
#endif

namespace {

QString withNames(QString text)
{
    return text.replace(u"{program}"_s, Brand::ApplicationTitle)
        .replace(u"{maker}"_s, Brand::MakerName)
        .replace(u"{maker-short}"_s, Brand::MakerShortName)
        .replace(u"{board}"_s, Brand::BoardDomain);
}

} // namespace

QString ExitPromoText()
{
    return withNames(ReadText(u"exit-promo"));
}

QString AppealText(int k)
{
    return withNames(ReadText(u"appeal-"_s + QString::number(k)));
}

QString AboutText()
{
    return withNames(ReadText(u"about"));
}

} // namespace Content
