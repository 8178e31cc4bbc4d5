/*
 * Holds the cube window's fixed recipe data in function-local statics, built on first call and
 * kept for the program's run. FindRecipe walks AllRecipes in order and returns a pointer into that
 * same vector.
 */
#include "cube/modCube.h"

using namespace Qt::Literals::StringLiterals;

const QStringList &RecipeCategories()
{
    static const QStringList categories{u"Armor"_s, u"Jewelry"_s, u"Potions"_s, u"Quests"_s,
                                        u"Weapons"_s};
    return categories;
}

const std::vector<CubeRecipe> &AllRecipes()
{
    static const std::vector<CubeRecipe> recipes{
        {u"Small Shield of Spikes"_s,
         QStringList{u"1 Small Magical Shield"_s, u"1 Spiked Club (Any Quality)"_s,
                     u"+2 Skulls (Any Quality)"_s, u""_s, u"TRANSMUTE"_s}
             .join(u"\r\n"_s)},
    };
    return recipes;
}

const CubeRecipe *FindRecipe(const QString &text)
{
    for (const CubeRecipe &recipe : AllRecipes()) {
        // The match is exact and case-sensitive, and the first equal label wins.
        if (recipe.Label == text)
            return &recipe;
    }
    return nullptr;
}
