#pragma once

#include "report/rtfwriter.h"

#include <QTextEdit>

class QPagedPaintDevice;

// The report box: a read-only rich text view with the operations the report
// relies on, named as the report's code speaks of them. Text is inserted at
// the insertion point with the bold and colour set last; a CR LF (or a lone
// CR or LF) ends a paragraph.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    void SetSelStart(int position); // also scrolls so the view shows that place
    int SelLength() const;
    void SetSelBold(bool bold);
    void SetSelColor(const QColor &color);
    void SetSelText(const QString &text);

    // Writes the whole content, selection or not, as Rich Text Format.
    SaveResult SaveFile(const QString &path) const;
    // Prints the selection, or everything when nothing is selected, on as
    // many pages as it needs.
    void SelPrint(QPagedPaintDevice *printer) const;

    // Shows web addresses (http://, https://, www.) in the text as links;
    // a left-button press on one emits webAddressPressed.
    void EnableLinkDetection();
    // The web address at a character position, or empty text.
    QString webAddressAt(int position) const;

signals:
    void webAddressPressed(const QString &address);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void markLinks();

    bool m_linkDetection = false;
};
