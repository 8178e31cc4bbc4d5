// The common ground of the program's windows: caption, client size in twips, border, start
// position, icon and font; closing one with its close box unloads it.
#pragma once

#include <QIcon>
#include <QWidget>

enum class Border {
    None,         // no border, no title bar
    FixedSingle,  // not resizable; close box only
    Sizable,      // resizable; close box only
    SizableMinMax // resizable, with minimise and maximise buttons
};

enum class StartPosition { CentreScreen, SystemDefault };

class Form : public QWidget {
    Q_OBJECT
public:
    Form(const char *name, const QString &caption, int clientWidthTw, int clientHeightTw,
         Border border, StartPosition position = StartPosition::CentreScreen);

protected:
    void closeEvent(QCloseEvent *event) override;
};

// The open book: the icon of the front screen and the rune, rune word, gem and upgrading
// windows.
QIcon BookIcon();
