/*
 * Shared base for the main windows. It sets up a coloured client widget under the menu bar and
 * sizes the window from twips. It centres the window on its first show and reports a close-box
 * close to Forms so that the window is unloaded.
 */
#include "input/mainform.h"

#include "content/brand.h"
#include "input/formkit.h"

#include <QCloseEvent>
#include <QMenuBar>

MainForm::MainForm(FormKind kind, const char *name, const QColor &background)
    : m_kind(kind), m_client(new QWidget(this))
{
    setObjectName(QLatin1String(name));
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFont(Verdana(8.25));
    SetBackground(m_client, background);
    setCentralWidget(m_client);
    menuBar()->setObjectName(QStringLiteral("menuBar"));
}

void MainForm::fixClientSize(int widthTwips, int heightTwips)
{
    m_client->setFixedSize(TwipsRect(0, 0, widthTwips, heightTwips).size());
    // The window's height is the client's plus the menu bar's, so the menus must already be built
    // when this is called.
    SetUpFixedWindow(this, QSize(m_client->width(), m_client->height() + menuBar()->sizeHint().height()),
                     QString::fromUtf16(Brand::WindowCaption));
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
