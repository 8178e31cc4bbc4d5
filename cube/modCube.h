// The cube recipe data: the recipe categories and the recipes the window knows.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct CubeRecipe {
    QString Label; // the text of its list entry
    QString Text;  // the recipe, lines joined by CRLF, no CRLF after the last
};

// The categories of the sort box, in order.
const QStringList &RecipeCategories();

// Every recipe, read only.
const std::vector<CubeRecipe> &AllRecipes();

// The recipe whose label equals the text exactly (case and blanks count), or nullptr.
const CubeRecipe *FindRecipe(const QString &text);
