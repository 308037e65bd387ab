#pragma once

#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/ConverterBase.h"

#include <vector>

/// A cell that records its content until its width is known.
class DeferredCell : public AvCell {
public:
    using Entry = ConvertedItem;

    explicit DeferredCell(Viewport* _psViewport) : AvCell(_psViewport) {}

    virtual void AddFormatItem(ArtPtr<FormatItem> psFormat) {
        Record({nullptr, std::move(psFormat)});
    }
    virtual void AddDisplayItem(ArtPtr<DisplayableItem> psItem) {
        Record({std::move(psItem), nullptr});
    }
    /// Gives back spare room, once the content is complete.
    void CompactEntries() { asEntries.shrink_to_fit(); }

    /// Lays the record out and drops it. A cell of width 0 stays empty.
    void LayoutContents(uint32_t nWidth);

private:
    void Record(Entry sEntry);

    std::vector<Entry> asEntries;
};
