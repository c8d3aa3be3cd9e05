#include "content/content.h"

#include <QFile>

namespace Content {

QString TextPath(QStringView stem)
{
    return u":/text/"_qs + stem.toString() + u".txt"_qs;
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
    return u":/portraits/"_qs + stem.toString() + u".svg"_qs;
}

QString IconPath()
{
    return QStringLiteral(":/icon/kemaris.svg");
}

QString ExitPromoText()
{
    return ReadText(u"exit-promo");
}

} // namespace Content
