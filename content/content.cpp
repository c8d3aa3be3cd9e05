#include "content/content.h"

#include "content/brand.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace Content {

QString TextPath(QStringView stem)
{
    return u":/text/"_s + stem.toString() + u".txt"_s;
}

QString ReadText(QStringView stem)
{
    QFile file(TextPath(stem));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

QString PortraitPath(QStringView stem)
{
    return u":/portraits/"_s + stem.toString() + u".svg"_s;
}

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
