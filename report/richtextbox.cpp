/*
 * Composes the report in a read-only QTextEdit through cursor-style calls: SetSelBold and
 * SetSelColor set the format for what comes next, SetSelStart moves the insertion point, and
 * SetSelText inserts text at it, one paragraph per line break. SaveFile hands the whole document
 * to SaveRtfFile, and SelPrint prints a copy laid out for the printer. Once EnableLinkDetection is
 * called, every change to the contents re-scans each paragraph, draws matched web addresses as
 * extra selections, and the mouse handlers map the pointer to an address through webAddressAt with
 * the same pattern.
 */
#include "report/richtextbox.h"

#include "forms/palette.h"
#include "report/reportdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QRegularExpression &webAddressPattern()
{
    // Only web addresses become links: an explicit http(s) scheme, or a host
    // beginning with www. Trailing punctuation belongs to the sentence.
    static const QRegularExpression pattern(
        uR"((?:\b[Hh][Tt][Tt][Pp][Ss]?://|\b[Ww][Ww][Ww]\.)[^\s<>"{}|\\^`]*[^\s<>"{}|\\^`.,;:!?'()\[\]])"_s);
    return pattern;
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    // Composing through the cursor leaves no undo history.
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Text can be selected but not edited, and no Qt link handling is enabled, so addresses are
    // handled only in mousePressEvent.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(ReportStyle::BaseFont());
    document()->setDefaultFont(ReportStyle::BaseFont());
    // Paragraphs run in the window's direction: right to left in an Arabic
    // window, the blank lines between the sections as well.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(layoutDirection());
    document()->setDefaultTextOption(option);
    document()->setDocumentMargin(2);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Colors::Sand);
    pal.setColor(QPalette::Text, Colors::Black);
    setPalette(pal);
    // Before EnableLinkDetection nothing is scanned; afterwards every SetSelText call re-scans the
    // whole document.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (m_linkDetection)
            markLinks();
    });
}

void RichTextBox::SetSelStart(int position)
{
    QTextCursor cursor = textCursor();
    // characterCount includes the closing paragraph separator, so the last valid position is one
    // less: in an empty document every position, negative ones included, becomes 0.
    cursor.setPosition(qBound(0, position, document()->characterCount() - 1));
    setTextCursor(cursor);
    ensureCursorVisible();
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    // Never negative, whichever way the selection was made.
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::SetSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // Applies to the selection, if any, and to the format the next inserted text takes, which
    // SetSelText reads.
    mergeCurrentCharFormat(format);
}

void RichTextBox::SetSelColor(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    mergeCurrentCharFormat(format);
}

void RichTextBox::SetSelText(const QString &text)
{
    QTextCursor cursor = textCursor();
    // Captured before the edit and set again at the end, so the next call inserts with the same
    // bold and colour.
    const QTextCharFormat format = currentCharFormat();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QString normalized = text;
    // CR LF is replaced first so it counts as one break: "a\r\nb\rc" becomes three paragraphs a, b
    // and c.
    normalized.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    const QStringList paragraphs = normalized.split(u'\n');
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        // A trailing break, as in "text\r\n", splits into "text" and an empty piece, giving a new
        // empty paragraph with no text in it.
        if (i > 0)
            cursor.insertBlock(cursor.blockFormat(), format);
        if (!paragraphs[i].isEmpty())
            cursor.insertText(paragraphs[i], format);
    }
    cursor.endEditBlock();
    // The insertion point is left after the inserted text, so consecutive calls append in order.
    setTextCursor(cursor);
    setCurrentCharFormat(format);
}

SaveResult RichTextBox::SaveFile(const QString &path) const
{
    return SaveRtfFile(*document(), path);
}

void RichTextBox::SelPrint(QPagedPaintDevice *printer) const
{
    const QTextCursor cursor = textCursor();
    std::unique_ptr<QTextDocument> printed;
    if (cursor.hasSelection()) {
        printed = std::make_unique<QTextDocument>();
        printed->setDefaultFont(document()->defaultFont());
        printed->setDefaultTextOption(document()->defaultTextOption());
        // The copy keeps the box's default font and text direction, so the selection prints as
        // shown.
        QTextCursor(printed.get()).insertFragment(cursor.selection());
    } else {
        printed.reset(document()->clone());
    }
    // Laid out for the printer's page: a document without a page size would
    // get page numbers added at the foot of each page.
    printed->documentLayout()->setPaintDevice(printer);
    // The page size is given in the printer's own device pixels.
    printed->setPageSize(QSizeF(printer->width(), printer->height()));
    printed->print(printer);
}

void RichTextBox::EnableLinkDetection()
{
    m_linkDetection = true;
    // Tracking delivers moves without a pressed button, so mouseMoveEvent can switch the pointer
    // shape.
    viewport()->setMouseTracking(true);
    markLinks();
}

QString RichTextBox::webAddressAt(int position) const
{
    if (!m_linkDetection)
        return {};
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return {};
    // Match bounds are inclusive at the start and exclusive at the end: for a match over offsets 3
    // to 12, offset 12 is the character after the address.
    const int offset = position - block.position();
    auto matches = webAddressPattern().globalMatch(block.text());
    while (matches.hasNext()) {
        const auto match = matches.next();
        if (offset >= match.capturedStart() && offset < match.capturedEnd())
            return match.captured();
    }
    return {};
}

void RichTextBox::markLinks()
{
    // Links are drawn over the text rather than written into it, so the
    // saved and printed report stay exactly as composed.
    QList<QTextEdit::ExtraSelection> links;
    QTextCharFormat linkFormat;
    linkFormat.setForeground(Colors::LinkBlue);
    linkFormat.setFontUnderline(true);
    // Matching runs within each paragraph, so an address never spans a paragraph break; every call
    // replaces all extra selections.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        auto matches = webAddressPattern().globalMatch(block.text());
        while (matches.hasNext()) {
            const auto match = matches.next();
            QTextCursor cursor(document());
            cursor.setPosition(block.position() + static_cast<int>(match.capturedStart()));
            cursor.setPosition(block.position() + static_cast<int>(match.capturedEnd()), QTextCursor::KeepAnchor);
            links.append({cursor, linkFormat});
        }
    }
    setExtraSelections(links);
}

void RichTextBox::mousePressEvent(QMouseEvent *event)
{
    QString address;
    if (event->button() == Qt::LeftButton && m_linkDetection) {
        const QTextCursor hit = cursorForPosition(event->position().toPoint());
        // cursorForPosition gives the nearest gap between characters; the
        // character under the pointer is the one after it or before it.
        const QRect before = cursorRect(hit);
        // Pressing left of the caret's rectangle at gap 10 picks character 9; pressing right of it
        // picks character 10.
        const int position = event->position().x() < before.left() ? hit.position() - 1 : hit.position();
        address = webAddressAt(position);
    }
    // The press also does what it always does (placing the caret).
    QTextEdit::mousePressEvent(event);
    // Emitted after the base handling, so the caret is already placed when the address is passed
    // on.
    if (!address.isEmpty())
        emit webAddressPressed(address);
}

void RichTextBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_linkDetection) {
        const QTextCursor hit = cursorForPosition(event->position().toPoint());
        const bool overLink = !webAddressAt(hit.position()).isEmpty();
        viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
    QTextEdit::mouseMoveEvent(event);
}
