#include "testsupport.h"

#include "app/windows.h"

namespace TestSupport {

QWidget *ShowWindow(const QString &name)
{
    QWidget *window = Windows::Show(name);
    if (window && !QTest::qWaitForWindowExposed(window))
        qWarning("window %s was not exposed", qPrintable(name));
    return window;
}

void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

void ClickAt(QWidget *widget, QPoint point) { QTest::mouseClick(widget, Qt::LeftButton, {}, point); }

QString CrlfToLf(const QString &text)
{
    QString copy = text;
    copy.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return copy;
}

namespace {
QtMessageHandler testHandler = nullptr;

void FilterPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform cannot raise windows nor grab the keyboard (a combo box's popup
    // asks for that) and says so each time; that is no fault.
    if (message == QLatin1String("This plugin does not support raise()")
        || message == QLatin1String("This plugin does not support grabbing the keyboard"))
        return;
    testHandler(type, context, message);
}
} // namespace

void FailOnWarnings()
{
    if (!testHandler)
        testHandler = qInstallMessageHandler(FilterPlatformNotes);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

} // namespace TestSupport
