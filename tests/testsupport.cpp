#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "planner/modPlanFilter.h"
#include "planner/modPlanTable.h"
#include "planner/modState.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

namespace TestSupport {

QWidget *ShowWindow(Windows::Registry &windows, const QString &name)
{
    QWidget *window = windows.Show(name);
    if (window && !QTest::qWaitForWindowExposed(window))
        qWarning("window %s was not exposed", qPrintable(name));
    return window;
}

void RestoreFromTaskbar(QWidget *window)
{
    // Minimised, the window lost the focus to another program's window (the offscreen platform
    // leaves it active)...
    QWidget other;
    other.setWindowTitle(u"Another program"_s);
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other))
        qWarning("the other program's window did not become active");
    // ...and the taskbar restores it and activates it.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window %s did not become active", qPrintable(window->objectName()));
}

frmFront *ShowFrontWithPanel(Windows::Registry &windows)
{
    auto *front = windows.Show<frmFront>();
    if (!front || !QTest::qWaitForWindowExposed(front))
        qWarning("the front screen was not exposed");
    auto *panel = front ? front->findChild<QWidget *>(u"frmRemote"_s) : nullptr;
    if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }))
        qWarning("the navigation panel did not appear");
    return front;
}

void ClickRowCheckBox(QTreeView *list, const QModelIndex &index)
{
    list->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                      QStyleOptionViewItem::HasDecoration;
    option.decorationSize = list->iconSize();
    option.text = index.data().toString();
    const QRect box =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    ClickAt(list->viewport(), box.center());
}

void ForgetSavedState()
{
    const QString path = PlannerStateFile::DefaultPath();
    for (const QString &file : {path, path + u".bad"_s}) {
        // A link is removed as a link, whatever it leads to (if anything).
        const QFileInfo info(file);
        const bool removed = info.isSymLink() ? QFile::remove(file)
                             : info.isDir()   ? QDir(file).removeRecursively()
                                              : !info.exists() || QFile::remove(file);
        if (!removed)
            qWarning("the saved state %s could not be removed", qPrintable(file));
    }
}

std::vector<WordPlan> ListedPlans(Edition edition, const RuneCounts &owned,
                                  const WordFilter &filter, int column, Qt::SortOrder order)
{
    PlanTable table;
    table.setWords(edition, owned, {});
    PlanFilter shown;
    shown.setSourceModel(&table);
    shown.setFilter(filter);
    shown.sort(column, order);
    std::vector<WordPlan> plans;
    for (int row = 0; row < shown.rowCount(); ++row)
        plans.push_back(table.plan(shown.mapToSource(shown.index(row, 0)).row()));
    return plans;
}

void ClickEntry(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    ClickAt(list->viewport(), list->visualItemRect(item).center());
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void ClickAt(QWidget *widget, QPoint point)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
}

QStringList Entries(const QListWidget *list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

QStringList Entries(const QComboBox *combo)
{
    QStringList entries;
    for (int row = 0; row < combo->count(); ++row)
        entries << combo->itemText(row);
    return entries;
}

QString CrlfToLf(const QString &text)
{
    QString copy = text;
    copy.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return copy;
}

namespace {
QtMessageHandler testHandler = nullptr;

void FailOnMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform cannot raise windows, grab the keyboard (a combo box's popup asks
    // for that) nor pass a window's size hints on (a file dialog does) and says so each time;
    // that is no fault.
    if (message == QLatin1String("This plugin does not support raise()") ||
        message == QLatin1String("This plugin does not support grabbing the keyboard") ||
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    testHandler(type, context, message);
    // Every other warning or critical message is a fault of the test it comes up in: in the
    // test function itself (where the test log also reports it), in init(), in cleanup(),
    // where the windows are destroyed, and in cleanupTestCase().
    if ((type != QtWarningMsg && type != QtCriticalMsg) || !QTest::currentTestFunction())
        return;
    const QByteArray failure = (type == QtWarningMsg ? QByteArrayLiteral("Received a warning: ")
                                                     : QByteArrayLiteral("Received a critical "
                                                                         "message: ")) +
                               message.toLocal8Bit();
    QTest::qFail(failure.constData(), context.file ? context.file : __FILE__,
                 context.file ? context.line : __LINE__);
}
} // namespace

void FailOnWarnings()
{
    if (!testHandler)
        testHandler = qInstallMessageHandler(FailOnMessages);
}

} // namespace TestSupport
