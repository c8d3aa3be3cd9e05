#pragma once

#include "desktop/desktop.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// A desktop that records what the program asks of it and answers at once.
class FakeDesktop : public Desktop {
public:
    struct Message {
        QString text;
        Icon icon;
        Buttons buttons;
        bool operator==(const Message &) const = default;
    };

    // What happened, in order, as short lines ("message: ...", "open: ...",
    // "write: ...", "end: 0") so that tests can check the order of things.
    QStringList events;
    QList<Message> messages;
    QList<QUrl> opened;
    QList<SaveDialog> saveDialogs;
    QList<PrintDialog> printDialogs;
    QMap<QString, QString> settings; // "application/section/key" -> value
    QStringList reads;               // "application/section/key" of every read, in order
    int ends = 0;

    // Answers: the next Yes/No answer, the save path ("" = cancel), the
    // PDF file to print to ("" = cancel).
    Answer nextAnswer = Answer::No;
    QString nextSavePath;
    // Paths the save dialog gives, one per opening, before nextSavePath.
    QStringList nextSavePaths;
    // False: no browser can be started (a watched opening is told so).
    bool browserStarts = true;
    QString nextPrintFile;
    QDate todayDate{2026, 12, 12};
    // Runs while a message box would be open, e.g. to look at the focus.
    std::function<void()> duringMessage;

    Answer message(QWidget *, const QString &text, Icon icon, Buttons buttons) override
    {
        messages.append({text, icon, buttons});
        events.append(u"message: "_s + text);
        if (duringMessage)
            duringMessage();
        return buttons == Buttons::Ok ? Answer::Ok : nextAnswer;
    }
    QString saveFileName(QWidget *, const SaveDialog &dialog) override
    {
        saveDialogs.append(dialog);
        events.append(u"save dialog"_s);
        return nextSavePaths.isEmpty() ? nextSavePath : nextSavePaths.takeFirst();
    }
    bool setUpPrinter(QWidget *, QPrinter &printer, const PrintDialog &dialog) override;
    void openAddress(const QUrl &address) override
    {
        if (!browserStarts) {
            events.append(u"open failed"_s);
            return;
        }
        opened.append(address);
        events.append(u"open: "_s + address.toString(QUrl::FullyEncoded));
    }
    void openAddressWatched(const QUrl &address, std::function<void()> failed) override
    {
        openAddress(address);
        if (!browserStarts)
            failed();
    }
    QDate today() override { return todayDate; }
    QString readSetting(const QString &application, const QString &section, const QString &key) override
    {
        reads.append(application + u'/' + section + u'/' + key);
        return settings.value(application + u'/' + section + u'/' + key);
    }
    void writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override
    {
        settings.insert(application + u'/' + section + u'/' + key, value);
        events.append(u"write: "_s + section + u'/' + key);
    }
    void endProcess(int exitCode) override
    {
        ++ends;
        events.append(u"end: "_s + QString::number(exitCode));
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &m : messages)
            texts.append(m.text);
        return texts;
    }
    QStringList openedAddresses() const
    {
        QStringList texts;
        for (const QUrl &url : opened)
            texts.append(url.toString(QUrl::FullyEncoded));
        return texts;
    }
    void clear()
    {
        events.clear();
        messages.clear();
        opened.clear();
        saveDialogs.clear();
        printDialogs.clear();
        reads.clear();
        nextSavePaths.clear();
        browserStarts = true;
        ends = 0;
    }
};
