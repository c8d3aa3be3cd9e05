#pragma once

#include "forms/registry.h"

#include <QDialog>

class QLabel;
class QPushButton;
class LinkLabel;

// The About window: the program's name, what it does, two links.
class AboutWindow : public QDialog, public FormHooks {
    Q_OBJECT
public:
    AboutWindow();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *picIcon = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    LinkLabel *lblHomePage = nullptr;
    LinkLabel *lblCoBrand = nullptr;
    QWidget *Line2 = nullptr;
    QPushButton *cmdOK = nullptr;
};

namespace Forms {
AboutWindow &frmAbout();
} // namespace Forms

// Opens a fresh About window modally and returns when it is closed.
void ShowAbout();
