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

signals:
    // Closed with its close box: the window is unloaded from now on and destroyed right after.
    void unloaded(QWidget *window);

protected:
    void closeEvent(QCloseEvent *event) override;
};

// To assistive tools each of the program's windows is a window, not a pane inside one. Set up
// once, with the application.
void SetUpFormAccessibility();
