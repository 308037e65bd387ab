/*
 * Replays the recorded items and formats through the ordinary cell layout, now that there is a
 * width.
 */
#include "ArticleBase/Layout/DeferredCell.h"

#include "ArticleBase/Layout/ParrotConverter.h"

namespace {

/// Enough for the few words that most cells hold.
constexpr size_t FIRST_RECORD_SIZE = 8;

} // namespace

void DeferredCell::LayoutContents(uint32_t nWidth) {
    if (nWidth > 0) {
        ParrotConverter sConverter(asEntries);
        BeginLayout(sConverter, nWidth);
        BuildAll();
    }
    // Assigning a fresh vector gives up the capacity too, which clear() would keep.
    asEntries = std::vector<Entry>();
    Compact();
}

void DeferredCell::Record(Entry sEntry) {
    if (asEntries.empty())
        asEntries.reserve(FIRST_RECORD_SIZE);
    asEntries.push_back(std::move(sEntry));
}
