/*
 * ProgramStyle passes every standard icon request to the wrapped style, except the two tool-bar
 * extension arrows. For those it returns a QIcon backed by DeferredIconEngine, which holds a
 * function and calls it only when the icon is first painted, measured or turned into a pixmap. The
 * result is cached, so every later request reuses it. The function asks QProxyStyle directly,
 * bypassing this override, so it cannot come back here.
 */
#include "forms/programstyle.h"

#include <QIconEngine>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// An icon made on its first use by the function given.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return u"deferred"_s; }
    // A clone copies the cached icon if one has been made; otherwise the clone makes its own on
    // first use.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }
    // Reports a non-null icon without calling the function.
    bool isNull() override { return false; }

private:
    // m_make runs at most once per engine; every later call returns the cached icon.
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_make();
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

} // namespace

ProgramStyle::ProgramStyle(const QString &key) : QProxyStyle(key) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Made when first drawn, if this style and the widget are still there.
    const QPointer<const ProgramStyle> style(this);
    // QPointer turns null if the style or widget is destroyed before the icon is drawn: a missing
    // style gives an empty icon, and a missing widget is passed as null.
    const QPointer<const QWidget> asker(widget);
    return QIcon(new DeferredIconEngine([style, standardIcon, asker] {
        // The option is passed as null because the caller's option may be gone by the time the
        // icon is drawn.
        return style ? style->QProxyStyle::standardIcon(standardIcon, nullptr, asker.data()) : QIcon();
    }));
}
