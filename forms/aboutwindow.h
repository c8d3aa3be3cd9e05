#pragma once

#include "forms/registry.h"

#include <QDialog>

// The About window: the program's name, what it does, two links.
class AboutWindow : public QDialog, public FormHooks {
    Q_OBJECT
public:
    AboutWindow();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};

namespace Forms {
AboutWindow &frmAbout();
} // namespace Forms

// Opens a fresh About window modally and returns when it is closed.
void ShowAbout();
