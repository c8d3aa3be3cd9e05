#include "forms/picturebox.h"

#include "content/content.h"
#include "forms/formkit.h"
#include "forms/palette.h"

#include <QPainter>
#ifdef KEMARIS_SVG
#include <QSvgRenderer>
#endif

PictureBox::PictureBox(const QList<Image> &images, QWidget *parent) : QWidget(parent), m_images(images)
{
#ifdef KEMARIS_SVG
    m_renderer = new QSvgRenderer(this);
#endif
    InstallAccessibleRoles();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(int n)
{
    if (n < 1 || n > m_images.size())
        return;
    m_picture = n;
    // A screen reader announces the portrait by what it shows.
    setAccessibleName(m_images[n - 1].name);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colors::PortraitGround);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_picture == 0)
        return;
#ifdef KEMARIS_SVG
    // Read when first painted: the report window is made with one portrait
    // and given the sign's own before it is shown.
    if (m_loaded != m_picture) {
        m_renderer->load(m_images[m_picture - 1].path);
        m_loaded = m_picture;
    }
    const QSize ownSize = m_renderer->defaultSize();
#else
    // Read when first painted, and again when the window moves to a screen
    // of another scale.
    if (m_loaded != m_picture || m_loadedScale != devicePixelRatioF()) {
        const Content::DrawnPicture drawn = Content::PortraitPicture(m_images[m_picture - 1].path, devicePixelRatioF());
        m_pixmap = QPixmap(drawn.path);
        m_pixmap.setDevicePixelRatio(drawn.scale);
        m_loaded = m_picture;
        m_loadedScale = devicePixelRatioF();
    }
    const QSize ownSize = m_pixmap.deviceIndependentSize().toSize();
#endif
    // The picture keeps its own size (116 x 180) in the middle of the box.
    const QSize size = ownSize.scaled(this->size(), Qt::KeepAspectRatio).boundedTo(ownSize);
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
#ifdef KEMARIS_SVG
    m_renderer->render(&painter, target);
#else
    // Drawn for a larger scale than the screen's, it is scaled down smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_pixmap);
#endif
}
