// What the tests share: finding windows and controls by name, clicking as a user does, and
// comparing text boxes with catalogue texts.
#pragma once

#include "app/application.h"
#include "planner/modPlanTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QListWidget;
class frmFront;
namespace Windows {
class Registry;
}

class QModelIndex;
class QTreeView;

namespace TestSupport {

// Opens a window through the same path the program uses and waits until it is shown.
QWidget *ShowWindow(Windows::Registry &windows, const QString &name);

// A control of a window, found by its object name; fails the test when it is missing.
template <class T> T *Control(const QObject *window, const char *name)
{
    T *control = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!control)
        qWarning("no control %s", name);
    return control;
}
template <class T> T *Control(const QObject *window, const QString &name)
{
    return Control<T>(window, name.toLatin1().constData());
}

// A run of controls named by a stem and a number: Controls<Label>(gems, "Label", 1, 35) gives
// "Label1" to "Label35" in order.
template <class T> QList<T *> Controls(const QObject *window, const char *stem, int first, int last)
{
    QList<T *> controls;
    for (int number = first; number <= last; ++number)
        controls << Control<T>(window, QLatin1String(stem) + QString::number(number));
    return controls;
}

// A push button of a window, by its object name: Click(Button(front, "Command7")).
inline QPushButton *Button(const QObject *window, const char *name)
{
    return Control<QPushButton>(window, name);
}

// The desktop bringing a minimised window back, as a taskbar does: restored and activated.
void RestoreFromTaskbar(QWidget *window);

// The front screen as the program starts it, once its navigation panel shows (half a second).
frmFront *ShowFrontWithPanel(Windows::Registry &windows);

// A left click at the centre of a widget (or at a point of it).
void Click(QWidget *widget);
void ClickAt(QWidget *widget, QPoint point);

// A click on the check box of a row of a list, where the list draws it (the row's first column,
// with its mark beside the box and its text).
void ClickRowCheckBox(QTreeView *list, const QModelIndex &index);

// A click on a list entry where the user sees it: scrolled into view first.
void ClickEntry(QListWidget *list, int row);

// The texts of a list box's or a combo box's entries, in order.
QStringList Entries(const QListWidget *list);
QStringList Entries(const QComboBox *combo);

// The catalogue writes CRLF line ends; a text box keeps LF only.
QString CrlfToLf(const QString &text);

// Removes the planner's saved state (and a spoiled file set aside), so that the next planner
// opens afresh.
void ForgetSavedState();

// The planner's list through the planner's own models (PlanTable and PlanFilter), as its window
// orders it: the plans of the edition's words for the runes owned that the filter lets through,
// sorted by the column (PlanTable::Column) in the order given.
std::vector<WordPlan> ListedPlans(Edition edition, const RuneCounts &owned,
                                  const WordFilter &filter, int column = PlanTable::Status,
                                  Qt::SortOrder order = Qt::AscendingOrder);

// Installs a message handler that turns any warning or critical message into a test failure,
// from the first init() on. A test cannot expect a warning with QTest::ignoreMessage alone.
void FailOnWarnings();

} // namespace TestSupport

namespace TestSupport {
// A test's own set-up before the application exists (a screen density, say), when it has one.
template <class Test> void InitMain()
{
    if constexpr (requires { Test::initMain(); })
        Test::initMain();
}
} // namespace TestSupport

namespace TestSupport {
// The user's configuration folder for a test program: a folder of its own, removed at its end, so
// that no test reads or writes the real one. A temporary folder named by XDG_CONFIG_HOME
// (programs the test starts inherit it). Windows has no such variable: there the configuration
// goes into Qt's folder for tests (%LOCALAPPDATA%\qttest), under a name of the test program's own.
// The home folder too, an empty one inside it: the save files' window looks there for the game's
// files, and the user's own must never show in a test.
class ConfigHome {
public:
    ConfigHome()
    {
        if (!folder_.isValid())
            qFatal("no temporary folder for the configuration: %s",
                   qPrintable(folder_.errorString()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
        const QString home = folder_.filePath(QStringLiteral("home"));
        if (!QDir().mkpath(home))
            qFatal("no temporary home folder in %s", qPrintable(folder_.path()));
        qputenv("HOME", QFile::encodeName(home));
#ifdef Q_OS_WIN
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QFileInfo(folder_.path()).fileName());
        windowsFolder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         u'/' + QCoreApplication::organizationName();
#endif
    }
    ~ConfigHome()
    {
#ifdef Q_OS_WIN
        QDir(windowsFolder_).removeRecursively();
#endif
    }
    ConfigHome(const ConfigHome &) = delete;
    ConfigHome &operator=(const ConfigHome &) = delete;

private:
    QTemporaryDir folder_;
#ifdef Q_OS_WIN
    QString windowsFolder_;
#endif
};
} // namespace TestSupport

// A test program's main: the application set up exactly as the program's own main does it, with
// a configuration folder of its own.
#define ENCYCLOPEDIA_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        const TestSupport::ConfigHome configHome;                                                  \
        TestSupport::InitMain<TestObject>();                                                       \
        QApplication app(argc, argv);                                                              \
        SetUpApplication();                                                                        \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
