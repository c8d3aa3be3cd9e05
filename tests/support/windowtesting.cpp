#include "windowtesting.h"

#include "fakedesktop.h"
#include "forms/registry.h"

#include "textfit.h"

#include <QCoreApplication>
#include <QTest>

void UnloadEverything(FakeDesktop &desktop)
{
    for (const FormKind kind : {FormKind::About, FormKind::Display, FormKind::Main, FormKind::NagScreen})
        Forms::unload(kind);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desktop.clear();
}

QStringList ClippedTexts(QWidget *window)
{
    QStringList clipped;
    for (const QString &name : TextWidgetNames(window)) {
        QWidget *widget = window->findChild<QWidget *>(name);
        if (!widget->isVisibleTo(window))
            continue;
        const TextFit fit = MeasureText(widget);
        if (!fit.fits())
            clipped.append(QString::fromUtf8(fit.describe(widget)));
    }
    return clipped;
}

void AddPageLinkRows()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("page");
    QTest::newRow("Label61") << "Label61"
                             << "home-page";
    QTest::newRow("mnuVisit") << "mnuVisit"
                              << "home-page";
    QTest::newRow("mnuOnline") << "mnuOnline"
                               << "help-web-page";
    QTest::newRow("mnuUpdate") << "mnuUpdate"
                               << "download-web-page";
    QTest::newRow("mnuDonate") << "mnuDonate"
                               << "donate";
    QTest::newRow("lblCobrand") << "lblCobrand"
                                << "co-brand";
    QTest::newRow("lblFullBrand") << "lblFullBrand"
                                  << "fully-branded";
}
