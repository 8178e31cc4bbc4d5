#include "base/form.h"

#include "base/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

// To assistive tools each of the program's windows is a window, not a pane inside one.
QAccessibleInterface *FormAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Form") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

Form::Form(const char *name, const QString &caption, int clientWidthTw, int clientHeightTw,
           Border border, StartPosition position)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setAccessibleName(caption);
    setFont(DefaultDialogFont());
    // Closed, by its close box or otherwise, the window is destroyed right after.
    setAttribute(Qt::WA_DeleteOnClose);

    Qt::WindowFlags flags = Qt::Window;
    switch (border) {
    case Border::None:
        flags |= Qt::FramelessWindowHint;
        break;
    case Border::FixedSingle:
    case Border::Sizable:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
        break;
    case Border::SizableMinMax:
        break;
    }
    setWindowFlags(flags);

    const QSize client(Twips(clientWidthTw), Twips(clientHeightTw));
    if (border == Border::FixedSingle)
        setFixedSize(client);
    else
        resize(client);

    if (position == StartPosition::CentreScreen) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(client.width() / 2, client.height() / 2));
        }
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close box unloads the window: it is forgotten at once, and the toolkit destroys it
    // right after (WA_DeleteOnClose).
    event->accept();
    emit unloaded(this);
}

void SetUpFormAccessibility() { QAccessible::installFactory(&FormAccessible); }
