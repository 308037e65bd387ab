/*
 * Loads sheets on demand and finds them again by the path that each one stored while loading.
 */
#include "ArticleBase/Style/StyleSheetCollection.h"

#include <algorithm>

StyleSheetCollection& StyleSheetCollection::GetInstance() {
    static StyleSheetCollection sInstance;
    return sInstance;
}

StyleSheet* StyleSheetCollection::Load(const std::string& sPath) {
    if (StyleSheet* psKnown = FindByPath(sPath))
        return psKnown;
    auto psSheet = ArtNew<StyleSheet>();
    // Only a usable sheet is kept, so a path that failed is read again at the next call.
    if (!psSheet->Initialize(sPath.c_str()))
        return nullptr;
    // The collection owns the sheet through a pointer, so its address holds as the vector grows.
    return apsSheets.emplace_back(std::move(psSheet)).get();
}

StyleSheet* StyleSheetCollection::FindByPath(const std::string& sPath) const {
    const auto psSheet = std::ranges::find(apsSheets, sPath, &StyleSheet::GetName);
    return psSheet != apsSheets.end() ? psSheet->get() : nullptr;
}
