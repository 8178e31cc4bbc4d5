// The program's pictures, embedded with the resource system: nothing is read from disk.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture by its name under assets/ ("runes/el.png"), for a screen of the given device pixel
// ratio (by default the highest of the desktop's screens): above 1 the one drawn at twice the
// size, with a device pixel ratio of 2. A name that is no picture gives a null pixmap and a
// warning.
QPixmap Picture(const QString &name, qreal ratio = 0);

// The open book: the icon of the front screen and the rune, rune word, gem and upgrading
// windows.
QIcon BookIcon();
