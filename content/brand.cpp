#include "content/brand.h"

namespace Brand {

QString Slogan()
{
    return u"Join our mystic forum - Visit "_qs + QString::fromUtf16(BoardDomain) + u" Now"_qs;
}

} // namespace Brand
