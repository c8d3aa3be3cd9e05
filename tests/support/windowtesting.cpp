/*
 * Helpers shared by the window tests: they tear down every loaded form between tests, name the
 * loaded windows, report widgets whose text is cut off, and drive page links by clicks,
 * double-clicks or menu triggers. AddPageLinkRows supplies the data rows that a test then passes
 * to UsePageLink, and PageLinkAddress gives the address to compare against.
 */
#include "windowtesting.h"

#include "fakedesktop.h"
#include "forms/registry.h"

#include "controls.h"
#include "textfit.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

void UnloadEverything(FakeDesktop &desktop)
{
    // A main window's unload step loads the exit screen, unloaded in turn
    // on the next round; it unloads everything with it.
    for (int round = 0; round < 3 && !Forms::LoadedKinds().isEmpty(); ++round) {
        // LoadedKinds is asked for afresh each round, so a window loaded by another window's
        // unload step is unloaded on the next round.
        for (const Forms::Kind kind : Forms::LoadedKinds())
            Forms::Unload(kind);
    }
    // After three rounds, any window still loaded stops the whole run, naming those left.
    if (!Forms::LoadedKinds().isEmpty())
        qFatal("windows still loaded: %s", qPrintable(LoadedWindows().join(u", "_s)));
    // Runs the pending deferred deletions now, so windows queued with deleteLater are gone before
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desktop.clear();
}

QStringList LoadedWindows()
{
    QStringList names;
    for (const Forms::Kind kind : Forms::LoadedKinds())
        names.append(Forms::Loaded(kind)->objectName());
    return names;
}

QStringList ClippedTexts(QWidget *window)
{
    QStringList clipped;
    for (const QString &name : TextWidgetNames(window)) {
        QWidget *widget = Child<QWidget>(window, name);
        // Widgets hidden within the window are skipped, since their text takes no room on screen.
        if (!widget->isVisibleTo(window))
            continue;
        const TextFit fit = MeasureText(widget);
        if (!fit.fits())
            clipped.append(QString::fromUtf8(fit.describe(widget)));
    }
    return clipped;
}

void DoubleClick(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton); // the double-click event alone
    QTest::mouseRelease(widget, Qt::LeftButton);
}

void UsePageLink(QWidget *window, const QString &element, bool doubleClick)
{
    QObject *link = Child<QObject>(window, element);
    // The cast gives null when the element is a menu action, and then the loop below triggers the
    // action instead.
    auto *label = qobject_cast<QWidget *>(link);
    if (doubleClick) {
        DoubleClick(label);
        return;
    }
    for (int click = 0; click < 2; ++click) {
        if (label)
            QTest::mouseClick(label, Qt::LeftButton);
        else
            qobject_cast<QAction *>(link)->trigger();
    }
}

QString PageLinkAddress(const QString &page)
{
    return u"https://www.lorvanesoftwares.com/kemaris/ssd.php?page="_s + page;
}

void AddPageLinkRows()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("page");
    // Clicked twice, or (link labels) double-clicked: a double-click is a
    // click followed by a double-click, which opens nothing more.
    QTest::addColumn<bool>("doubleClick");
    const struct {
        const char *element;
        const char *page;
        bool label;
    } links[] = {
        {"Label61", "home-page", true},          {"mnuVisit", "home-page", false},
        {"mnuOnline", "help-web-page", false},   {"mnuUpdate", "download-web-page", false},
        {"mnuDonate", "donate", false},          {"lblCobrand", "co-brand", true},
        {"lblFullBrand", "fully-branded", true},
    };
    for (const auto &link : links) {
        // Every link gets a plain row, and only labels get a second, double-clicked row, so the
        // seven entries give ten rows.
        QTest::newRow(link.element) << QString::fromLatin1(link.element) << QString::fromLatin1(link.page) << false;
        if (link.label)
            QTest::addRow("%s double-clicked", link.element)
                << QString::fromLatin1(link.element) << QString::fromLatin1(link.page) << true;
    }
}
