// The front screen: full-screen, borderless, with the title and the navigation panel that
// opens every other window.
#pragma once

#include "base/form.h"

class Image;
class Label;
class QGroupBox;
class QPushButton;
class QTimer;

class frmFront : public Form {
    Q_OBJECT
public:
    frmFront();

    QPushButton *Command6;  // "Version 1.0"
    QTimer *Timer1;
    QGroupBox *frmRemote;   // the navigation panel
    QPushButton *Command9;  // "?"
    QPushButton *Command8;  // exit
    QPushButton *Command7;  // minimise
    QPushButton *Command5;  // "Mercenaries"
    QPushButton *Command4;  // "Uping Guide", never shown
    QPushButton *Command3;  // "Gems", the default button
    QPushButton *Command2;  // "Rune Words"
    QPushButton *Command1;  // "Runes"
    Label *lblName;
    Image *imgBg;

    // Timer1's tick: stretches the background, centres the title and shows the panel, once.
    void LayoutStep();
    // Command7: minimises the front screen and unloads the windows that belong to a session.
    void MinimiseStep();

    // Whether the front screen asks for a taskbar entry: only while it is minimised.
    bool HasTaskbarEntry() const { return taskbarEntry_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setTaskbarEntry(bool shown);
    void keepBelowTheOthers();

    bool taskbarEntry_ = true;
};
