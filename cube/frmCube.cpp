#include "cube/frmCube.h"

#include "base/controls.h"
#include "cube/modCube.h"

#include <QComboBox>
#include <QListWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

frmCube::frmCube()
    : Form("frmCube", QStringLiteral("Cube Recipies"), 7710, 3975, Border::SizableMinMax,
           StartPosition::SystemDefault)
{
    // No icon of its own. Created in keyboard order, so the recipe list has the focus first.
    lstRecipies = new ListBox(this, "lstRecipies", TwipRect(120, 480, 3135, 3375));
    lstRecipies->setAccessibleName(QStringLiteral("Recipes"));

    cmbSort = EditableComboBox(this, "cmbSort", TwipRect(120, 120, 3135, 315),
                               QStringLiteral("Recipe category"));
    cmbSort->setEditText(QStringLiteral("Sort By:"));

    txtRecipie = new QTextEdit(this);
    txtRecipie->setAccessibleName(QStringLiteral("Recipe"));
    txtRecipie->setObjectName(QStringLiteral("txtRecipie"));
    PlaceTw(txtRecipie, 3360, 480, 4215, 3375);
    txtRecipie->setAcceptRichText(false);
    // Tab moves on to the next control, as in the other windows' text boxes.
    txtRecipie->setTabChangesFocus(true);
    txtRecipie->setFont(MsSansSerif(13.5));
    txtRecipie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRecipie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Centred lines: what the user types into the empty box, too.
    txtRecipie->setAlignment(Qt::AlignHCenter);

    // Sized to its text, as designed at 1080 x 360.
    Label1 = (new Label(this, "Label1", QStringLiteral("RECIPIE"), TwipRect(4920, 120, 1080, 360)))
                 ->withFont(MsSansSerif(13.5));
    Label1->setWordWrap(false);
    Label1->adjustSize();

    setTabOrder(lstRecipies, cmbSort);
    setTabOrder(cmbSort, txtRecipie);
    lstRecipies->setFocus();

    // Choosing a category does nothing in this version: cmbSort has no handler.
    connect(lstRecipies, &QListWidget::itemSelectionChanged, this, &frmCube::RecipeLookup);

    LoadStep();
}

void frmCube::LoadStep()
{
    // Appending the first entries makes entry 0 current; the box keeps showing its own text.
    const QString text = cmbSort->currentText();
    cmbSort->addItems(RecipeCategories());
    cmbSort->setCurrentIndex(-1);
    cmbSort->setEditText(text);
}

void frmCube::RecipeLookup()
{
    const QList<QListWidgetItem *> chosen = lstRecipies->selectedItems();
    if (chosen.isEmpty())
        return;
    const CubeRecipe *recipe = FindRecipe(chosen.first()->text());
    if (!recipe)
        return;
    // A new text loses the paragraphs' alignment: centre every line again.
    txtRecipie->setPlainText(recipe->Text);
    QTextCursor all(txtRecipie->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}
