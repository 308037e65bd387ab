#pragma once

#include "ArticleBase/Foundation/RawText.h"
#include "ArticleBase/Markup/AnchorIndex.h"
#include "ArticleBase/Markup/AvTag.h"
#include "ArticleBase/Markup/MarkupSource.h"
#include "ArticleBase/Markup/SearchHitMarker.h"
#include "ArticleBase/Markup/TagScanner.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NamedCharTable;

/// One item of the markup. It points into the parser, and is good for as long as that lives.
struct TextOrTag {
    [[nodiscard]] bool IsRawText() const { return psTag == nullptr; }

    /// Null for a run of raw text.
    const AvTag* psTag = nullptr;
    /// The characters of the run, or the tag as it was written, with their TextStat flags.
    RawText sText;
};

/// Cuts the markup of one article into runs of raw text and tags, reading no further than it is
/// asked to. It keeps every item, so that the converters that share it can each go on from a
/// position of their own.
///
/// Control bytes arrive as blanks. The last word of a run has no end flag, because an entity or the
/// next run may carry it on. The input ends with the source or with the end tag of HTML; a tag or
/// comment that the source cuts off is dropped.
class HTMLParser {
public:
    /// How much of a file is read at a time. A run of text ends where a chunk does, which can
    /// decide how many blanks a section's text has, and stored highlights count those.
    static constexpr size_t CHUNK_SIZE = 35768;

    /// Reads a stretch of a file; a count of 0 reaches to the file's end.
    HTMLParser(const std::string& _sFileName, int32_t _lOffset, const NamedCharTable& _sCharMaps,
               int32_t _lCount);
    /// Reads its own copy of the text.
    HTMLParser(std::string_view _sText, const NamedCharTable& _sCharMaps);

    /// Nothing when no item is left.
    [[nodiscard]] std::optional<TextOrTag> GetNextItem();

    [[nodiscard]] int32_t GetNextItemIndex() const { return nNextItemIndex; }
    void SetNextItemIndex(int32_t nIndex) { nNextItemIndex = nIndex < 0 ? 0 : nIndex; }
    /// Makes the item just taken the next one again.
    void GiveBackItem() { SetNextItemIndex(nNextItemIndex - 1); }

    /// Whether 500 items are parsed at a time, or only 10, which brings a first screen up sooner.
    void SetLookAhead(bool bOn) { bLookAhead = bOn; }
    /// Parses until there are nItems items in all; 0 parses the whole input.
    void ParseAhead(size_t nItems);

    /// The words of the query are marked as search hits in all that is parsed from now on.
    void SetQuery(std::string_view sQuery);
    [[nodiscard]] bool HasQuery() const { return sSearchHits.has_value(); }

    /// Makes the A tag of that name the next item; the empty name stands for the first item. Among
    /// the items parsed so far the search goes forward and wraps round; only then does it read on.
    bool SeekToAnchor(std::string_view sName);
    /// Moves on to the next A tag of that name, or to the end of the input, and answers the number
    /// of raw-text characters on the way.
    uint32_t CountTextUpToAnchor(std::string_view sName);
    /// The name of the nearest section anchor at or before the item; empty when there is none.
    [[nodiscard]] std::string GetAnchorNameBefore(int32_t nItemIndex) const;

    [[nodiscard]] int32_t GetSourceSize() const { return sSource.GetSize(); }
    /// Writes the source to a file, provided that it has been read to its end.
    void DumpSource(const std::string& sPath) const;
    void ReportStatistics(std::ostream& sStream) const;

private:
    /// Loaded markup, with a flag byte for each character.
    struct Chunk {
        Buffer sText;
        Buffer sFlags;
    };

    struct Item {
        const AvTag* psTag;
        uint32_t nChunk;
        uint32_t nStart;
        uint32_t nLength;
    };

    [[nodiscard]] const Item* FetchNextItem();
    void ReadTextOrTag();
    bool CutItem();
    void AddRun(size_t nLength);
    void AddTag(const AvTag& sTag, size_t nLength);
    void MarkSearchHits(const AvTag& sTag);
    void AddItem(const AvTag* psTag, size_t nLength);
    bool ReadMore();
    void EndInput();

    [[nodiscard]] uint32_t GetUnreadStart() const;
    [[nodiscard]] uint8_t* GetUnreadFlags() const;

    const NamedCharTable& sCharMaps;
    MarkupSource sSource;
    TagScanner sScanner;
    std::vector<Chunk> sChunks;
    /// The end of the last chunk, from the first character that is in no item yet.
    std::string_view sUnread;
    std::vector<Item> sItemList;
    AnchorIndex sAnchors;
    std::optional<SearchHitMarker> sSearchHits;
    int32_t nNextItemIndex = 0;
    bool bLookAhead = true;
    bool bEndOfInput = false;
};
