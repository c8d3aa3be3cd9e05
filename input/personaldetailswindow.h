#pragma once

#include "forms/mainform.h"

class QComboBox;
class QLineEdit;
class QInputMethodEvent;
class QKeyEvent;

// The personal-details window: names, birth date, and the button that gets
// the sign.
class PersonalDetailsWindow : public MainForm {
    Q_OBJECT
public:
    PersonalDetailsWindow();

    void formLoad() override;

    // Tells of the first fault in the entries, moving the focus where it
    // says; true when the entries may be used.
    bool ValidatePersonalDetails();

    // The birth date as list positions: month 0-11 (0 = January), day 0-30.
    qint16 monthIndex() const;
    qint16 dayIndex() const;
    // Back from the report: January, 1, 1950 and three empty name boxes.
    void resetPersonalDetails();

signals:
    // The Get-sign sequence is to run on the entries of this window.
    void signRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Command1 and File > Get My Egyptian Astrology Sign: asks for the sign
    // of the entries (see signRequested).
    void Command1_Click();
    void buildMenus();
    bool filterNameKey(QLineEdit *box, QKeyEvent *event);
    bool filterComposedText(QLineEdit *box, QInputMethodEvent *event);
    bool typeInto(QLineEdit *box, char16_t code, QStringList *refusals = nullptr);

    QLineEdit *txtFName = nullptr;
    QLineEdit *txtMName = nullptr;
    QLineEdit *txtlName = nullptr;
    QComboBox *cmbDate = nullptr;
    QComboBox *cmbMonth = nullptr;
    QComboBox *cmbYear = nullptr;
};
