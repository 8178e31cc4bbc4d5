// The cube recipe window: its categories, filled once per load, the category choice that does
// nothing, and the recipe lookup on a click in the recipe list.
#include "testsupport.h"

#include "app/windows.h"
#include "base/controls.h"
#include "cube/frmCube.h"
#include "cube/modCube.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// The label of the one recipe in the data. Tests use it both as the entry put into the recipe list
// and as the key passed to FindRecipe.
const QString kShield = u"Small Shield of Spikes"_s;

// The cube window and its controls, found by their object names.
struct Cube {
    frmCube *window = nullptr;
    QListWidget *list = nullptr; // lstRecipies
    QComboBox *sort = nullptr;   // cmbSort
    QTextEdit *text = nullptr;   // txtRecipie
    Label *heading = nullptr;    // Label1

    // This is true only when the window and all four controls are non-null. Each test checks it
    // with QVERIFY(cube) before touching any control.
    explicit operator bool() const { return window && list && sort && text && heading; }
};

// The static_cast relies on the registry giving back a frmCube for the name "frmCube". Calling
// this while the window is open returns the same window, as loadStepFillsTheCategoriesOnce checks.
Cube ShowCube(Windows::Registry &windows)
{
    Cube cube;
    cube.window = static_cast<frmCube *>(ShowWindow(windows, u"frmCube"_s));
    cube.list = Control<QListWidget>(cube.window, "lstRecipies");
    cube.sort = Control<QComboBox>(cube.window, "cmbSort");
    cube.text = Control<QTextEdit>(cube.window, "txtRecipie");
    cube.heading = Control<Label>(cube.window, "Label1");
    return cube;
}

} // namespace

// Each test gets its own registry. cleanup unloads every window it holds, so the next test starts
// from a freshly loaded cube window with empty controls.
class TestCube : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { windows.UnloadAll(); }

    // ---- the data

    void categoriesAndTheOneRecipe()
    {
        // The order is compared as well as the names. These five are exactly the entries the sort
        // box must hold after loading.
        QCOMPARE(RecipeCategories(),
                 (QStringList{u"Armor"_s, u"Jewelry"_s, u"Potions"_s, u"Quests"_s, u"Weapons"_s}));
        QCOMPARE(AllRecipes().size(), std::size_t(1));
        const CubeRecipe *recipe = FindRecipe(kShield);
        QVERIFY(recipe);
        QCOMPARE(recipe->Label, kShield);
        // The recipe keeps "\r\n" line breaks. The window tests therefore compare the text box
        // against CrlfToLf of it. Its five lines, one of them empty, become the five blocks that
        // linesAreCentred counts.
        QCOMPARE(recipe->Text, u"1 Small Magical Shield\r\n"
                               "1 Spiked Club (Any Quality)\r\n"
                               "+2 Skulls (Any Quality)\r\n"
                               "\r\n"
                               "TRANSMUTE"_s);
    }

    // Each row differs from the recipe's label in case, blanks or length, or is some other text
    // from the data. Lookup must accept only the exact label.
    void lookupNeedsTheExactText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("lower case") << "small shield of spikes";
        QTest::newRow("upper case") << "SMALL SHIELD OF SPIKES";
        QTest::newRow("one letter") << "Small shield of Spikes";
        QTest::newRow("trailing blank") << "Small Shield of Spikes ";
        QTest::newRow("leading blank") << " Small Shield of Spikes";
        QTest::newRow("double blank") << "Small  Shield of Spikes";
        QTest::newRow("shorter") << "Small Shield";
        QTest::newRow("category") << "Armor";
        QTest::newRow("recipe line") << "1 Small Magical Shield";
        QTest::newRow("empty") << "";
    }

    void lookupNeedsTheExactText()
    {
        QFETCH(QString, text);
        QCOMPARE(FindRecipe(text), nullptr);
    }

    // ---- the window

    void windowAndLayout()
    {
        const Cube cube = ShowCube(windows);
        QVERIFY(cube);
        QCOMPARE(cube.window->windowTitle(), u"Cube Recipies"_s);
        QVERIFY(cube.window->windowIcon().isNull());
        QVERIFY(!cube.window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(
            !cube.window->windowFlags().testFlag(Qt::CustomizeWindowHint)); // min and max buttons
        // Differing minimum and maximum sizes mean the user can resize the window.
        QVERIFY(cube.window->minimumSize() != cube.window->maximumSize());  // sizable
        QCOMPARE(cube.window->size(), QSize(Twips(7710), Twips(3975)));

        QCOMPARE(cube.sort->geometry(), TwipRect(120, 120, 3135, 315));
        QCOMPARE(cube.list->geometry(), TwipRect(120, 480, 3135, 3375));
        QCOMPARE(cube.text->geometry(), TwipRect(3360, 480, 4215, 3375));

        // The label is sized to its text, from its designed corner.
        Label *label = cube.heading;
        QCOMPARE(label->text(), u"RECIPIE"_s);
        // Only the corner comes from the designed rectangle. Width and height follow the text,
        // which the next two checks bound from below.
        QCOMPARE(label->pos(), TwipRect(4920, 120, 1080, 360).topLeft());
        QCOMPARE(label->font().pixelSize(), 18); // 13.5 pt
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY(label->height() >= label->fontMetrics().height());
        // The label, grown to fit its text, must still end left of the text box's right edge.
        QVERIFY(label->geometry().right() < cube.text->geometry().right());

        QTextEdit *text = cube.text;
        QCOMPARE(text->font().pixelSize(), 18);
        QVERIFY(!text->isReadOnly());
        // With both scroll bars off, the centring check below measures against the full box width.
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->toPlainText(), QString());
        QCOMPARE(cube.list->count(), 0);
    }

    void linesAreCentred()
    {
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        QTextDocument *document = cube.text->document();
        // Each line stands in the middle of the box, whatever its length.
        const auto verifyCentred = [document] {
            const qreal middle = document->textWidth() / 2;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                if (block.text().isEmpty())
                    continue;
                const QTextLine line = block.layout()->lineAt(0);
                const qreal left = block.layout()->position().x() + line.cursorToX(0);
                QVERIFY2(qAbs(left + line.naturalTextWidth() / 2 - middle) < 2.0,
                         qPrintable(block.text()));
            }
        };

        // What the user types.
        QTest::keyClicks(cube.text, u"typed"_s);
        QTest::keyClick(cube.text, Qt::Key_Return);
        QTest::keyClicks(cube.text, u"a longer second line"_s);
        // "typed", Return, then the second line gives exactly two blocks.
        QCOMPARE(document->blockCount(), 2);
        verifyCentred();

        // The recipe.
        cube.list->addItem(kShield);
        ClickEntry(cube.list, 0);
        // The click replaces the typed text with the recipe's five lines.
        QCOMPARE(document->blockCount(), 5);
        verifyCentred();
    }

    void tabOrderStartsWithTheRecipeListAndGoesRound()
    {
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        QVERIFY(QTest::qWaitForWindowActive(cube.window));
        // QTRY_COMPARE waits, because the focus reaches the list only after the window becomes
        // active.
        QTRY_COMPARE(QApplication::focusWidget(), cube.list);
        // The list appears at both ends, so three Tab presses must bring the focus from the list
        // back to the list.
        const QList<QWidget *> order{cube.list, cube.sort, cube.text, cube.list};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // The sort box's text field holds the focus on the sort box's behalf.
            if (focus && focus->parentWidget() == cube.sort)
                focus = cube.sort;
            QCOMPARE(focus, order.at(i));
        }
        // Tab left the recipe box without typing into it; Backtab goes back the same way.
        QCOMPARE(cube.text->toPlainText(), QString());
        // From the list, Backtab must go to the text box, the reverse of the last Tab step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), cube.text);
    }

    void typedSortTextIsNotCompleted()
    {
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        // selectAll makes the typed letters replace "Sort By:" instead of adding to it.
        QLineEdit *edit = cube.sort->lineEdit();
        edit->selectAll();
        // "w" stays "w": the box does not finish it as one of its entries.
        QTest::keyClicks(edit, u"w"_s);
        QCOMPARE(edit->text(), u"w"_s);
        QTest::keyClicks(edit, u"ea"_s);
        QCOMPARE(edit->text(), u"wea"_s);
        // "wea" is how "Weapons" begins, yet no entry becomes current. Only typed text stands in
        // the box.
        QCOMPARE(cube.sort->currentIndex(), -1);
    }

    void loadStepFillsTheCategoriesOnce()
    {
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        QCOMPARE(Entries(cube.sort), RecipeCategories());
        // "Sort By:" is text in the edit field, not an entry. That is why the index is -1 while
        // the entries are just the categories.
        QCOMPARE(cube.sort->currentIndex(), -1);
        QCOMPARE(cube.sort->currentText(), u"Sort By:"_s);
        QCOMPARE(cube.sort->lineEdit()->text(), u"Sort By:"_s);

        // Shown again while open: the same window, not filled twice.
        QCOMPARE(ShowCube(windows).window, cube.window);
        QCOMPARE(cube.sort->count(), 5);

        // Closed and opened again: five categories, not ten.
        QVERIFY(cube.window->close());
        QVERIFY(!windows.IsLoaded(u"frmCube"_s));
        cube = ShowCube(windows);
        QVERIFY(cube);
        QCOMPARE(Entries(cube.sort), RecipeCategories());
        QCOMPARE(cube.sort->currentText(), u"Sort By:"_s);
    }

    void choosingACategoryChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        // One row per category, named after it, so each entry is picked once.
        for (int i = 0; i < RecipeCategories().size(); ++i)
            QTest::newRow(qPrintable(RecipeCategories().at(i))) << i;
    }

    void choosingACategoryChangesNothing()
    {
        QFETCH(int, index);
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        cube.list->addItem(kShield);
        QTest::keyClicks(cube.text, u"my own notes"_s);

        QComboBox *box = cube.sort;
        // The entry is chosen the way a user does it: the test opens the popup, waits until it is
        // shown, clicks the centre of the entry's rectangle, and waits for the popup to close.
        box->showPopup();
        QAbstractItemView *view = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex entry = view->model()->index(index, 0);
        ClickAt(view->viewport(), view->visualRect(entry).center());
        QTRY_VERIFY(!view->isVisible());

        QCOMPARE(box->currentIndex(), index);
        QCOMPARE(box->currentText(), RecipeCategories().at(index));
        QCOMPARE(box->count(), 5);
        // The recipe list, its selection and the user's notes are all untouched by the choice.
        QCOMPARE(cube.list->count(), 1);
        QVERIFY(cube.list->selectedItems().isEmpty());
        QCOMPARE(cube.text->toPlainText(), u"my own notes"_s);
    }

    void enterInTheSortBoxAddsNothing()
    {
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        QLineEdit *edit = cube.sort->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, u"Runes"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        // An editable QComboBox adds the typed text as a new entry on Return by default. Here the
        // entries stay the five categories.
        QCOMPARE(Entries(cube.sort), RecipeCategories());
        QCOMPARE(cube.text->toPlainText(), QString());
        QCOMPARE(cube.list->count(), 0);
    }

    void clickInTheListShowsOnlyTheExactRecipe()
    {
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        QListWidget *list = cube.list;
        QTextEdit *text = cube.text;
        const QStringList nearMisses{u"small shield of spikes"_s,
                                     u"Small Shield of Spikes "_s,
                                     u" Small Shield of Spikes"_s,
                                     u"Small  Shield of Spikes"_s,
                                     u"Small Shield"_s,
                                     u""_s};
        list->addItems(nearMisses);
        list->addItem(kShield);
        // There are six near misses, so the exact label sits at row 6.
        const int exact = int(nearMisses.size());

        // A near miss leaves the empty box empty.
        for (int row = 0; row < exact; ++row) {
            // Each near miss becomes the current row yet finds no recipe, so the box stays empty.
            ClickEntry(list, row);
            QCOMPARE(list->currentRow(), row);
            QCOMPARE(text->toPlainText(), QString());
        }

        ClickEntry(list, exact);
        QCOMPARE(text->toPlainText(), CrlfToLf(FindRecipe(kShield)->Text));

        // Then near misses leave the recipe as it is.
        for (int row = 0; row < exact; ++row) {
            ClickEntry(list, row);
            QCOMPARE(text->toPlainText(), CrlfToLf(FindRecipe(kShield)->Text));
        }

        // The recipe replaces whatever the user typed.
        text->clear();
        QTest::keyClicks(text, u"typed"_s);
        ClickEntry(list, exact);
        QCOMPARE(text->toPlainText(), CrlfToLf(FindRecipe(kShield)->Text));

        // And a near miss leaves the user's own text alone.
        text->setPlainText(u"typed"_s);
        // Row 0 is a near miss, so the failed lookup must not clear or change the box.
        ClickEntry(list, 0);
        QCOMPARE(text->toPlainText(), u"typed"_s);
    }

    void arrowKeysChooseEntriesToo()
    {
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        QListWidget *list = cube.list;
        list->addItems({u"Small Shield"_s, kShield});
        ClickEntry(list, 0);
        QCOMPARE(cube.text->toPlainText(), QString());
        // Moving the current row with the keyboard triggers the lookup just as a click does.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(cube.text->toPlainText(), CrlfToLf(FindRecipe(kShield)->Text));
    }

    void firstArrowKeyChoosesTheFirstEntry()
    {
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        QVERIFY(QTest::qWaitForWindowActive(cube.window));
        QListWidget *list = cube.list;
        // The recipe is put first, so the first Down key, with nothing selected, must land on it.
        list->addItems({kShield, u"Small Shield"_s});
        // The focus leaves the list and comes back, with no entry chosen yet.
        QTRY_VERIFY(list->hasFocus());
        // Tab then Backtab returns the focus to the list without making any entry current.
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(list->selectedItems().isEmpty());

        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(cube.text->toPlainText(), CrlfToLf(FindRecipe(kShield)->Text));
    }

    void emptiedListShowsNothing()
    {
        Cube cube = ShowCube(windows);
        QVERIFY(cube);
        cube.list->addItem(kShield);
        ClickEntry(cube.list, 0);
        cube.text->setPlainText(u"kept"_s);
        // Clearing the list changes the current item, but with no entry left there is nothing to
        // show, and the box keeps its text.
        cube.list->clear();
        QCOMPARE(cube.text->toPlainText(), u"kept"_s);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestCube)
#include "tst_cube.moc"
