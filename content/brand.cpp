/*
 * Gives the promotion captions and the slogan through QCoreApplication::translate in the "Brand"
 * context, so each call returns the text of the translation installed at that moment.
 */
#include "content/brand.h"

#include <QCoreApplication>

namespace Brand {

QString CoBrandCaption()
{
    return QCoreApplication::translate(
        "Brand", "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's "
                 "name &  link here. See \"Help\" for details.Click Here for more info on co-branding.");
}

QString FullBrandCaption()
{
    return QCoreApplication::translate("Brand",
                                       "Home Business Opportunity. Start your own Internet business and make money "
                                       "online. Get this software fully branded for your website. Click here for more "
                                       "details.");
}

QString Slogan()
{
    // The domain is filled in after translation, so translated texts keep %1 and never carry the
    // domain itself.
    return QCoreApplication::translate("Brand", "Join our mystic forum - Visit %1 Now").arg(BoardDomain);
}

} // namespace Brand
