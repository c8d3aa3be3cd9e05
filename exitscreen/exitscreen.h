#pragma once

#include "forms/registry.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Which appeal text the exit screen shows for a random r in [0, 1).
QString AppealText(float r);

// Moving between the two main windows, the close rule brings up the exit
// screen and the move hides it again before control returns to the user.
// While one of these lives, the exit screen is shown and hidden without
// reaching the screen (its load step runs as always, and nothing flashes);
// should it still be shown when this ends, it is shown then.
class ExitScreenKeptOffScreen {
public:
    ExitScreenKeptOffScreen();
    ~ExitScreenKeptOffScreen();
    ExitScreenKeptOffScreen(const ExitScreenKeptOffScreen &) = delete;
    ExitScreenKeptOffScreen &operator=(const ExitScreenKeptOffScreen &) = delete;
};

// The exit screen: shown on top of everything when a main window closes,
// with an appeal, two links and the refer-a-friend form. Closing it ends
// the program.
class ExitScreen : public QWidget, public FormHooks {
    Q_OBJECT
public:
    ExitScreen();

    void formLoad() override;
    void formUnload() override;

    // The box's text and its placeholder, for the five form boxes.
    QString text(QWidget *box) const;
    void setText(QWidget *box, const QString &text);
    QString placeholderOf(QWidget *box) const;

    void setVisible(bool visible) override;

signals:
    // Exit, or the screen closed or unloaded: the program is to end.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdSubmit_Click();
    QList<QWidget *> formBoxes() const;
    // Tells the user that an address cannot hold a space, the focus staying
    // in the box.
    void refuseSpace(QWidget *box);

    QLabel *picNagscreen2Icon = nullptr;
    QLabel *lblNagScreen2Caption = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *cmdClose = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtFriendName = nullptr;
    QLineEdit *txtFriendEmail = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
};
