#include "forms/picturebox.h"

#include "forms/formkit.h"
#include "forms/palette.h"

#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(const QList<Image> &images, QWidget *parent)
    : QWidget(parent), m_images(images), m_renderer(new QSvgRenderer(this))
{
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
    // Read when first painted: the report window is made with one portrait
    // and given the sign's own before it is shown.
    if (m_loaded != m_picture) {
        m_renderer->load(m_images[m_picture - 1].path);
        m_loaded = m_picture;
    }
    // The picture keeps its own size (116 x 180) in the middle of the box.
    const QSize size =
        m_renderer->defaultSize().scaled(this->size(), Qt::KeepAspectRatio).boundedTo(m_renderer->defaultSize());
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    m_renderer->render(&painter, target);
}
