// Shared building blocks of every window: twips, the colour literals, the two
// classic fonts, and the clickable label and image controls.
#pragma once

#include "base/colours.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QRect>
#include <QSplitter>

class QComboBox;
class QFrame;
class QPushButton;
class QTextEdit;
class QMouseEvent;

// The layouts are written in twips: 1/1440 inch, 15 twips to one logical pixel.
constexpr int Twips(double twips)
{
    return twips >= 0 ? static_cast<int>(twips / 15.0 + 0.5)
                      : -static_cast<int>(-twips / 15.0 + 0.5);
}

// A rectangle written in twips (left, top, width, height), in logical pixels.
constexpr QRect TwipRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// Logical pixels back to twips, for reading a control's place or size.
constexpr int PixelsToTwips(int pixels) { return pixels * 15; }

// Makes a control of kind W on the parent as every window does: named (the object name tests and
// assistive tools find it by), placed in twips, and, when one is given, named for assistive tools
// by what it is for. The kinds below add their own settings on top.
template <class W>
W *Place(QWidget *parent, const char *name, QRect twips, const QString &accessibleName = {})
{
    auto *control = new W(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(twips);
    if (!accessibleName.isEmpty())
        control->setAccessibleName(accessibleName);
    return control;
}

// "MS Sans Serif" and "MS Serif", or the desktop's nearest match (Liberation Sans and
// Liberation Serif, metric twins of the fonts the layouts were measured with). Sizes are
// in points at 96 dots per inch, turned into logical pixels like the twips.
QFont MsSansSerif(qreal points, bool bold = false, bool underline = false);
QFont MsSerif(qreal points, bool bold = false);
// The toolkit's default dialog font: "MS Sans Serif" 8.25 pt.
QFont DefaultDialogFont();

// Text colour, and an opaque background colour when one is given.
void SetTextColour(QWidget *widget, QRgb colour);
void SetBackColour(QWidget *widget, QRgb colour);

// What labels and images share: a place in twips, an optional single border, and clicks as the
// user makes them (pressed and released with the left button on the same control).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    ClickableLabel(QWidget *parent, const char *name, QRect twips);

    // Whether anything answers its clicks.
    bool takesClicks() const;

signals:
    void clicked();

protected:
    void setSingleBorder();
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

// A label: wraps at word boundaries within its own width, clips at its height, and reports
// clicks. Without a back colour it is transparent, yet it still takes the clicks made on it.
class Label : public ClickableLabel {
    Q_OBJECT
public:
    Label(QWidget *parent, const char *name, const QString &text, QRect twips);

    Label *bordered(); // fixed single border
    Label *centred();  // text centred on each line
    Label *textColour(QRgb colour);
    Label *backColour(QRgb colour);
    Label *withFont(const QFont &font);
};

// An image control: shows its picture at the picture's own size from its top left corner, or
// stretched over the whole control, and reports clicks.
class Image : public ClickableLabel {
    Q_OBJECT
public:
    Image(QWidget *parent, const char *name, QRect twips);

    // Stretched: the picture fills the control. Not stretched: the picture keeps its size;
    // with autoSize the control itself takes the picture's size (plus its border).
    Image *stretched();
    Image *autoSized();
    Image *bordered();

    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return pixmap(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool autoSize_ = false;
};

// A horizontal rule of the given thickness in pixels, from one place to another on a line,
// in twips: both ends included.
QFrame *HorizontalRule(QWidget *parent, const char *name, int fromTw, int toTw, int yTw,
                       int thickness);

// A list box as the windows use it: an entry becomes current only when the user chooses one.
// Getting the focus with nothing chosen chooses nothing, so the first arrow key chooses the
// first entry rather than the second.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget *parent, const char *name, QRect twips);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// A drop-down box with an editable text field, as the sort boxes are: the field takes any typing,
// but only choosing an entry counts. Typed text is never added as an entry, nor completed or
// matched to one. It holds the entries with none of them chosen, and its field shows the text
// (not an entry's). Named for assistive tools by what it is for; the field reads as its value.
QComboBox *EditableComboBox(QWidget *parent, const char *name, QRect twips,
                            const QString &accessibleName, const QStringList &entries,
                            const QString &text);

// A push button with its caption. Enter presses it while it holds the focus; Enter anywhere else
// in the window reaches the window, which passes it to its default button, if any.
QPushButton *PushButton(QWidget *parent, const char *name, const QString &caption, QRect twips,
                        const QString &accessibleName = {});

// A text box of several lines as the windows use it: plain text only, typed or set, and named for
// assistive tools by what it shows.
QTextEdit *TextBox(QWidget *parent, const char *name, QRect twips, const QString &accessibleName);

// A text box for a catalogue's text: every line centred (the ones the user types too), wrapped at
// the box's width, a vertical scroll bar always, and Tab moving on to the next control.
QTextEdit *CentredTextBox(QWidget *parent, const char *name, QRect twips,
                          const QString &accessibleName);

// Two panes side by side with a divider the user drags, or moves from the keyboard: Tab reaches
// the divider (which then shows a focus frame), the arrow keys move it a step, Page Up and Page
// Down a long step, Home and End as far as the panes allow. Neither pane collapses.
class Splitter : public QSplitter {
    Q_OBJECT
public:
    Splitter(QWidget *parent, const char *name, QRect twips, const QString &accessibleName);

protected:
    QSplitterHandle *createHandle() override;
};
