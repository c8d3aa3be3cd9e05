// What the installed files say about the program agrees with the program:
// the application id that names the desktop entry, the icons and the
// AppStream component is the maker's host reversed, and the package's home
// page is the page the About window opens.
#include "content/brand.h"
#include "content/project.h"
#include "desktop/webpages.h"

#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

class TestAppId : public QObject {
    Q_OBJECT
private slots:
    void idIsTheMakersHostReversed()
    {
        // www.lorvanesoftwares.com -> com.lorvanesoftwares.Kemaris
        QStringList labels = Brand::SiteHost.split(u'.');
        if (labels.constFirst() == u"www")
            labels.removeFirst();
        std::reverse(labels.begin(), labels.end());
        labels.append(Brand::ApplicationTitle);
        QCOMPARE(Project::ApplicationId, labels.join(u'.'));
    }

    void homePageIsTheOneTheProgramOpens()
    {
        QCOMPARE(QString::fromUtf8(KEMARIS_HOMEPAGE), PageAddress(WebPage::HomePage));
    }
};

QTEST_GUILESS_MAIN(TestAppId)
#include "tst_appid.moc"
