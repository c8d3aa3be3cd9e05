#include "content/brand.h"

namespace Brand {

QString Slogan()
{
    return u"Join our mystic forum - Visit "_s + BoardDomain + u" Now"_s;
}

} // namespace Brand
