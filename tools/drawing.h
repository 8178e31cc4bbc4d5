// The drawing tool's shared pieces: every picture registers itself with Add() from one of the
// draw_*.cpp files, and drawassets renders them all at 1x and 2x.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

struct Drawing {
    QString path; // below the assets folder, without ".png"
    QSize size;   // design size in pixels
    std::function<void(QPainter &)> draw;
};

std::vector<Drawing> &Drawings();

// A picture of the given design size; draw() paints it in design pixels.
void Add(const QString &path, QSize size, std::function<void(QPainter &)> draw);

// An icon at 32 x 32 and 16 x 16 pixels ("<path>32", "<path>16"); draw() gets the side length.
void AddIcon(const QString &path, std::function<void(QPainter &, double)> draw);

QColor Mix(const QColor &a, const QColor &b, double t);

// A bold face for lettering in a picture, at a size in design pixels. Its letters come out the
// same on every machine with the face: the hinting is fixed (else the desktop's font settings
// and the screen's scale factor choose it) and subpixel antialiasing, which the font settings
// may turn on, is off.
QFont LetteringFont(const QString &family, int pixelSize);

// The colours and strokes of the open book.
struct BookLook {
    QColor cover;
    QColor page;
    QPen outline; // around the pages
    QPen writing; // the lines on the pages
};

// The open book, the one drawing of it for every picture that shows it: two pages on a cover,
// laid out in box as in the icon's square. The lines of writing are left out in a box under 24
// pixels wide.
void DrawOpenBook(QPainter &p, const QRectF &box, const BookLook &look);

// The program's icon, the open book filling a square of the given side: the window icon
// (icons/book16 and icons/book32) and the desktop's icons for the program.
void DrawBookIcon(QPainter &p, double side);

// One per area of the program.
void RegisterFront();
void RegisterRunes();
void RegisterInfo();
void RegisterGems();
void RegisterMercs();
void RegisterItems();
void RegisterPlanner();
