#include "cube/modCube.h"

const QStringList &RecipeCategories()
{
    static const QStringList categories{"Armor", "Jewelry", "Potions", "Quests", "Weapons"};
    return categories;
}

const std::vector<CubeRecipe> &AllRecipes()
{
    static const std::vector<CubeRecipe> recipes{
        {QStringLiteral("Small Shield of Spikes"),
         QStringList{"1 Small Magical Shield", "1 Spiked Club (Any Quality)",
                     "+2 Skulls (Any Quality)", "", "TRANSMUTE"}
             .join(QStringLiteral("\r\n"))},
    };
    return recipes;
}

const CubeRecipe *FindRecipe(const QString &text)
{
    for (const CubeRecipe &recipe : AllRecipes()) {
        if (recipe.Label == text)
            return &recipe;
    }
    return nullptr;
}
