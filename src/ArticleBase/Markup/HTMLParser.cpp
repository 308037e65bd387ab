/*
 * Loads markup in chunks, cuts it into runs and tags on demand, and hands these out by index.
 * Requests for an item reach ParseAhead, which repeats ReadTextOrTag; that cuts from the unread
 * end of the last chunk and loads another when no whole item is there. An item holds a chunk
 * number and an offset instead of its text, so chunks are kept as long as the parser. Word and
 * search flags are written beside the text while items are cut.
 */
#include "ArticleBase/Markup/HTMLParser.h"

#include "ArticleBase/Markup/ATag.h"
#include "ArticleBase/Markup/NamedCharTag.h"
#include "ArticleBase/Markup/WordBoundaries.h"

#include <algorithm>
#include <ostream>
#include <span>

namespace {

constexpr size_t SHORT_LOOK_AHEAD = 10;
constexpr size_t LONG_LOOK_AHEAD = 500;

void NormalizeControlChars(std::span<char> acText) {
    // The comparison is unsigned, so a tab becomes a blank but characters from 128 up survive; as
    // signed values they would count as less than a blank.
    const auto Normalize = [](char& c) { c = static_cast<char>(std::max<uint8_t>(c, ' ')); };
    // The compiler does a block of fixed size in a few vector instructions.
    constexpr size_t BLOCK_SIZE = 64;
    for (; acText.size() >= BLOCK_SIZE; acText = acText.subspan(BLOCK_SIZE)) {
        for (size_t nAt = 0; nAt < BLOCK_SIZE; ++nAt)
            Normalize(acText[nAt]);
    }
    std::ranges::for_each(acText, Normalize);
}

} // namespace

HTMLParser::HTMLParser(const std::string& _sFileName, int32_t _lOffset,
                       const NamedCharTable& _sCharMaps, int32_t _lCount)
    : sCharMaps(_sCharMaps), sSource(_sFileName, _lOffset, _lCount), sScanner(_sCharMaps) {}

HTMLParser::HTMLParser(std::string_view _sText, const NamedCharTable& _sCharMaps)
    : sCharMaps(_sCharMaps), sSource(_sText), sScanner(_sCharMaps) {}

std::optional<TextOrTag> HTMLParser::GetNextItem() {
    const Item* psItem = FetchNextItem();
    if (!psItem)
        return std::nullopt;
    const Chunk& sChunk = sChunks[psItem->nChunk];
    return TextOrTag{psItem->psTag,
                     RawText(sChunk.sText, sChunk.sFlags, psItem->nStart, psItem->nLength)};
}

const HTMLParser::Item* HTMLParser::FetchNextItem() {
    const auto nIndex = static_cast<size_t>(nNextItemIndex);
    // The target is counted from the wanted item: with the long look-ahead, item 0 parses up to
    // 500 items, and item 500 then up to 1000.
    if (nIndex >= sItemList.size())
        ParseAhead(nIndex + (bLookAhead ? LONG_LOOK_AHEAD : SHORT_LOOK_AHEAD));
    if (nIndex >= sItemList.size())
        return nullptr;
    ++nNextItemIndex;
    return &sItemList[nIndex];
}

void HTMLParser::ParseAhead(size_t nItems) {
    // No piece of a word is handed out before it is known whether the word is a search hit.
    while (!bEndOfInput &&
           (nItems == 0 || sItemList.size() < nItems || (sSearchHits && sSearchHits->IsInWord())))
        ReadTextOrTag();
}

void HTMLParser::SetQuery(std::string_view sQuery) {
    sSearchHits.reset();
    if (!sQuery.empty())
        sSearchHits.emplace(sQuery);
}

bool HTMLParser::SeekToAnchor(std::string_view sName) {
    // A parser that has read nothing yet reads the whole input here, so the loop below finds
    // nothing left to do.
    if (sItemList.empty())
        ParseAhead(0);
    std::optional<int32_t> nFound =
        sName.empty() ? 0 : sAnchors.FindWrapping(sName, nNextItemIndex);
    // The list is not empty inside the loop, as back() requires: an empty one has already brought
    // the input to its end.
    while (!nFound && !bEndOfInput) {
        ParseAhead(sItemList.size() + 1);
        // Only a word makes the parser read further than it was asked to, and an A tag ends a word.
        const AvTag* psLastTag = sItemList.back().psTag;
        if (psLastTag && ATag::IsAnchorNamed(*psLastTag, sName))
            nFound = static_cast<int32_t>(sItemList.size() - 1);
    }
    // A failed search leaves the position where it was, though more items may have been parsed.
    nNextItemIndex = nFound.value_or(nNextItemIndex);
    return nFound.has_value();
}

uint32_t HTMLParser::CountTextUpToAnchor(std::string_view sName) {
    uint32_t nCount = 0;
    while (const Item* psItem = FetchNextItem()) {
        if (!psItem->psTag) {
            nCount += psItem->nLength;
        } else if (ATag::IsAnchorNamed(*psItem->psTag, sName)) {
            GiveBackItem();
            break;
        }
    }
    return nCount;
}

std::string HTMLParser::GetAnchorNameBefore(int32_t nItemIndex) const {
    return std::string(sAnchors.GetSectionNameAt(nItemIndex));
}

void HTMLParser::DumpSource(const std::string& sPath) const {
    if (bEndOfInput)
        sSource.CopyTo(sPath);
}

void HTMLParser::ReportStatistics(std::ostream& sStream) const {
    sStream << "Source size in bytes: " << GetSourceSize() << "\nBytes used: " << GetSourceSize()
            << "\n";
}

void HTMLParser::ReadTextOrTag() {
    // Each round has more text to cut from; once the source is used up, an unfinished rest never
    // becomes an item.
    while (!CutItem()) {
        if (!ReadMore()) {
            EndInput();
            return;
        }
    }
}

/// False when what is loaded holds no whole item.
bool HTMLParser::CutItem() {
    if (sUnread.empty())
        return false;
    const TagScanner::Input sInput{sUnread, sSource.GetBytesLeft() == 0};
    if (const size_t nRunLength = sScanner.FindNextTag(sInput); nRunLength > 0) {
        AddRun(nRunLength);
        return true;
    }
    const auto [psTag, nLength] = sScanner.ReadTag(sInput);
    // Without a tag no item is made: the given length is skipped, and the false result makes the
    // caller load more.
    if (psTag)
        AddTag(*psTag, nLength);
    else
        sUnread.remove_prefix(nLength);
    return psTag != nullptr;
}

void HTMLParser::AddRun(size_t nLength) {
    const std::string_view sText = sUnread.substr(0, nLength);
    const std::span<uint8_t> anFlags(GetUnreadFlags(), nLength);
    MarkWordBoundaries(sText, anFlags);
    if (sSearchHits)
        sSearchHits->AddRun(sText, anFlags);
    // back() needs a run of at least one character, which CutItem ensures.
    anFlags.back() &= static_cast<uint8_t>(~TextStat::WORD_END);
    AddItem(nullptr, nLength);
}

void HTMLParser::AddTag(const AvTag& sTag, size_t nLength) {
    // This comes before the marking, which is handed the first of these flag bytes when an entity
    // belongs to a word.
    std::fill_n(GetUnreadFlags(), nLength, 0);
    if (sSearchHits)
        MarkSearchHits(sTag);
    // The size of the list is the index that AddItem is about to give this tag, so the anchor must
    // be added first.
    if (sTag.IsStartOf(AvTag::A))
        sAnchors.Add(sTag.As<ATag>(), static_cast<int32_t>(sItemList.size()));
    AddItem(&sTag, nLength);
    if (sTag.IsEndOf(AvTag::HTML))
        EndInput();
}

// An entity that can be part of a word continues it with its ANSI spelling; anything else ends the
// word.
void HTMLParser::MarkSearchHits(const AvTag& sTag) {
    if (sTag.GetKind() == AvTag::NAMED_CHAR && sTag.As<NamedCharTag>().IsPartOfWord())
        sSearchHits->AddToWord(sTag.As<NamedCharTag>().SpellInAnsi(sCharMaps), *GetUnreadFlags());
    else
        sSearchHits->EndWord();
}

void HTMLParser::AddItem(const AvTag* psTag, size_t nLength) {
    // The start is worked out from sUnread, so the item must be stored before the prefix is
    // removed.
    sItemList.push_back({psTag, static_cast<uint32_t>(sChunks.size() - 1), GetUnreadStart(),
                         static_cast<uint32_t>(nLength)});
    sUnread.remove_prefix(nLength);
}

/// Starts a new chunk with the unread end of the last one. A tag that fills a whole chunk gets one
/// of twice the size.
bool HTMLParser::ReadMore() {
    if (sSource.GetBytesLeft() == 0)
        return false;
    const size_t nCarried = sUnread.size();
    size_t nSize = nCarried + sSource.GetBytesLeft();
    // With 100 characters carried over, a file's next chunk has 35768 in all, 35668 of them new.
    // With 35768 carried over it has 71536, so a long tag always gets more room. Less is taken
    // when the source has less left.
    if (!sSource.IsInMemory())
        nSize = std::min(nSize, nCarried < CHUNK_SIZE ? CHUNK_SIZE : 2 * nCarried);

    const Chunk sChunk{Buffer(static_cast<uint32_t>(nSize)), Buffer(static_cast<uint32_t>(nSize))};
    const std::span<char> acText(sChunk.sText.GetBufferStartingAddr(), nSize);
    std::ranges::copy(sUnread, acText.begin());
    const auto nLoaded = static_cast<uint32_t>(nCarried + sSource.Read(acText.subspan(nCarried)));
    NormalizeControlChars(acText.first(nLoaded));
    // The lengths follow what was really read, which may be less than the size asked for.
    sChunk.sText.GetData().SetLength(nLoaded);
    sChunk.sFlags.GetData().SetLength(nLoaded);

    sChunks.push_back(sChunk);
    // This points into the local chunk's buffer, while GetUnreadStart measures from the stored
    // copy, so copies of a Buffer have to share their storage.
    sUnread = {acText.data(), nLoaded};
    return true;
}

// Reached from the end of the source or from the HTML end tag. The flag stops ParseAhead for good,
// and ending the word settles a search hit that was still open.
void HTMLParser::EndInput() {
    bEndOfInput = true;
    sSource.Close();
    if (sSearchHits)
        sSearchHits->EndWord();
}

uint32_t HTMLParser::GetUnreadStart() const {
    // Valid only while sUnread lies in the last chunk, so ReadMore replaces both together.
    return static_cast<uint32_t>(sUnread.data() - sChunks.back().sText.GetBufferStartingAddr());
}

uint8_t* HTMLParser::GetUnreadFlags() const {
    // Text and flags have the same layout, so one offset serves both.
    return reinterpret_cast<uint8_t*>(sChunks.back().sFlags.GetBufferStartingAddr()) +
           GetUnreadStart();
}
