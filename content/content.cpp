#include "content/content.h"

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

QString ExitPromoText()
{
    return ReadText(u"exit-promo");
}

} // namespace Content
