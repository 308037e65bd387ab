#pragma once

#include "ArticleBase/Layout/Tables/Table.h"
#include "support/LaidOutMarkup.h"

/// Markup that begins with a table.
class LaidOutTable : public LaidOutMarkup {
public:
    using LaidOutMarkup::LaidOutMarkup;

    [[nodiscard]] Table& GetTable() const {
        return dynamic_cast<Table&>(sCell.GetEntry(0).GetItem());
    }

    /// Each cell as "x,y WxH", in the table's coordinates.
    [[nodiscard]] Lines GetCells() const {
        Lines asCells;
        for (size_t nIndex = 0; nIndex < GetTable().GetNumberOfEntries(); ++nIndex) {
            const RECTANGLE sRect = GetTable().GetEntry(nIndex).GetDisplayRect();
            asCells.push_back(std::to_string(sRect.left) + "," + std::to_string(sRect.top) + " " +
                              std::to_string(sRect.GetSize().cx) + "x" +
                              std::to_string(sRect.GetSize().cy));
        }
        return asCells;
    }
};

/// Content of exactly this size, before and after which a line may break.
inline std::string Block(int nWidth, int nHeight = 10) {
    return "<IMG SRC=none WIDTH=" + std::to_string(nWidth) + " HEIGHT=" + std::to_string(nHeight) +
           ">";
}

inline std::string Times(int nCount, const std::string& sMarkup) {
    std::string sAll;
    for (int nIndex = 0; nIndex < nCount; ++nIndex)
        sAll += sMarkup;
    return sAll;
}
