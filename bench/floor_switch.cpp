// The floor for going from one window to another: a QLabel window that on
// Alt+E creates a second QLabel window and discards itself, and on Alt+B
// likewise back. bench/responsiveness.py times the key press to the new
// window being visible, next to the program's Get sign and Back.
//
//   floor_switch [caption]
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

QString caption;

class Page : public QLabel {
public:
    // first: the window shown at start (the size of the personal-details
    // window), else the one Alt+E brings (the size of the report window).
    explicit Page(bool first) : QLabel(first ? QStringLiteral("First") : QStringLiteral("Second")), m_first(first)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(caption);
        if (first)
            resize(441, 296);
        else
            resize(746, 470);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool alt = event->modifiers() & Qt::AltModifier;
        if (alt && event->key() == (m_first ? Qt::Key_E : Qt::Key_B)) {
            auto *next = new Page(!m_first);
            next->show();
            next->activateWindow();
            close(); // deletes this window
            return;
        }
        QLabel::keyPressEvent(event);
    }

private:
    bool m_first;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    caption = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Floor");
    // The process ends when it is told to, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    (new Page(true))->show();
    return QApplication::exec();
}
