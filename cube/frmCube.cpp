#include "cube/frmCube.h"

#include "base/controls.h"
#include "cube/modCube.h"

#include <QComboBox>
#include <QListWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

frmCube::frmCube()
    : Form("frmCube", u"Cube Recipies"_s, 7710, 3975, Border::SizableMinMax,
           StartPosition::SystemDefault)
{
    // No icon of its own. Created in keyboard order, so the recipe list has the focus first.
    recipeList = new ListBox(this, "lstRecipies", TwipRect(120, 480, 3135, 3375));
    recipeList->setAccessibleName(u"Recipes"_s);

    categoryBox = EditableComboBox(this, "cmbSort", TwipRect(120, 120, 3135, 315),
                                   u"Recipe category"_s, RecipeCategories(), u"Sort By:"_s);

    recipeText = TextBox(this, "txtRecipie", TwipRect(3360, 480, 4215, 3375), u"Recipe"_s);
    // Tab moves on to the next control, as in the other windows' text boxes.
    recipeText->setTabChangesFocus(true);
    recipeText->setFont(MsSansSerif(13.5));
    recipeText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    recipeText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Centred lines: what the user types into the empty box, too.
    recipeText->setAlignment(Qt::AlignHCenter);

    // Sized to its text, as designed at 1080 x 360.
    recipeHeading = (new Label(this, "Label1", u"RECIPIE"_s, TwipRect(4920, 120, 1080, 360)))
                        ->withFont(MsSansSerif(13.5));
    recipeHeading->setWordWrap(false);
    recipeHeading->adjustSize();

    setTabOrder(recipeList, categoryBox);
    setTabOrder(categoryBox, recipeText);
    recipeList->setFocus();

    // Choosing a category does nothing in this version: categoryBox has no handler.
    connect(recipeList, &QListWidget::itemSelectionChanged, this, &frmCube::RecipeLookup);
}

void frmCube::RecipeLookup()
{
    const QList<QListWidgetItem *> chosen = recipeList->selectedItems();
    if (chosen.isEmpty())
        return;
    const CubeRecipe *recipe = FindRecipe(chosen.first()->text());
    if (!recipe)
        return;
    // A new text loses the paragraphs' alignment: centre every line again.
    recipeText->setPlainText(recipe->Text);
    QTextCursor all(recipeText->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}
