// The front screen: full-screen, borderless, with the title and the navigation panel that
// opens every other window.
#pragma once

#include "base/form.h"

class Image;
class Label;
class QGroupBox;
class QPushButton;
class QScreen;
class QTimer;
namespace Windows {
class Registry;
}

class frmFront : public Form {
    Q_OBJECT
public:
    // Opens the other windows through the program's registry.
    explicit frmFront(Windows::Registry &windows);

    // Whether the front screen asks for a taskbar entry: only while it is minimised.
    bool HasTaskbarEntry() const { return taskbarEntry_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The layout timer's tick: stretches the background, centres the title and shows the
    // panel, once.
    void LayoutStep();
    // The same for a screen of that size.
    void layOut(QSize size);
    // The screen under the front screen changed, or the front screen moved to another one: it
    // covers that screen, laid out again for its size.
    void followScreen(QScreen *screen);
    void coverScreen(const QRect &geometry);
    // The minimise button: minimises the front screen and unloads the windows that belong to a
    // session.
    void MinimiseStep();
    void showInTaskbar(bool shown);
    void keepBelowTheOthers();

    // From the bottom of the stacking order up; the object names in quotes.
    Image *background;              // "imgBg"
    Label *title;                   // "lblName"
    QGroupBox *panel;               // "frmRemote", the navigation panel
    QPushButton *runesButton;       // "Command1"
    QPushButton *runeWordsButton;   // "Command2"
    QPushButton *gemsButton;        // "Command3", the default button
    QPushButton *upgradeButton;     // "Command4", "Uping Guide", never shown
    QPushButton *mercenariesButton; // "Command5"
    QPushButton *minimiseButton;    // "Command7"
    QPushButton *exitButton;        // "Command8"
    QPushButton *helpButton;        // "Command9", "?"
    QTimer *layoutTimer;            // "Timer1"
    QPushButton *versionButton;     // "Command6", "Version 1.0"

    Windows::Registry &windows_;
    bool taskbarEntry_ = true;
    QMetaObject::Connection screenSize_; // the size of the screen it is on
};
