#pragma once

#include "ArticleBase/Style/StyleSheet.h"

/// The style sheets of the process: each file is read once, and kept until the library is unloaded.
class StyleSheetCollection {
public:
    [[nodiscard]] static StyleSheetCollection& GetInstance();

    /// The sheet of that path, read now if it has not been; null when the file is of no use.
    StyleSheet* Load(const std::string& sPath);

    /// Paths match exactly.
    [[nodiscard]] StyleSheet* FindByPath(const std::string& sPath) const;

private:
    ArtPointerVector<StyleSheet> apsSheets;
};
