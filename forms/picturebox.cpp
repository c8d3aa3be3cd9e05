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
    m_renderer->load(m_images[n - 1].path);
    // A screen reader announces the portrait by what it shows.
    setAccessibleName(m_images[n - 1].name);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colors::PortraitGround);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture keeps its own size (116 x 180) in the middle of the box.
    const QSize size =
        m_renderer->defaultSize().scaled(this->size(), Qt::KeepAspectRatio).boundedTo(m_renderer->defaultSize());
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    m_renderer->render(&painter, target);
}
