#include "forms/mainform.h"

#include "content/brand.h"
#include "forms/formkit.h"

#include <QCloseEvent>
#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

MainForm::MainForm(FormKind kind, const char *name, const QColor &background)
    : m_kind(kind), m_client(new QWidget(this))
{
    Named(this, name);
    Named(m_client, "client");
    m_client->setFont(Verdana(8.25));
    SetBackground(m_client, background);
    setCentralWidget(m_client);
    Named(menuBar(), "menuBar");
}

void MainForm::formUnload()
{
    emit unloading();
}

void MainForm::fixClientSize(int widthTwips, int heightTwips)
{
    m_client->setFixedSize(TwipsRect(0, 0, widthTwips, heightTwips).size());
    SetUpFixedWindow(this, QSize(m_client->width(), m_client->height() + menuBar()->sizeHint().height()),
                     Brand::WindowCaption);
}

void MainForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    Forms::closedByUser(m_kind);
}

void MainForm::showEvent(QShowEvent *event)
{
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this);
    }
    QMainWindow::showEvent(event);
}
