/*
 * Turns the text between angle brackets, or the name behind an ampersand, into a tag object.
 * GetTag first looks for the exact spelling in its map; on a miss MakeTag splits the text into a
 * word and attributes, finds the kind and picks the class for it. A text of unknown kind yields a
 * NullTag, so callers get a reference in that case too. Entities go the same way through a map of
 * their own, so that a tag and an entity of one spelling stay apart.
 */
#include "ArticleBase/Markup/TagFactory.h"

#include "ArticleBase/Markup/ATag.h"
#include "ArticleBase/Markup/IMGTag.h"
#include "ArticleBase/Markup/ListTags.h"
#include "ArticleBase/Markup/NamedCharTag.h"
#include "ArticleBase/Markup/TableTags.h"
#include "ArticleBase/Markup/TagAttributes.h"
#include "ArticleBase/Markup/TextTags.h"
#include "Platform/Text.h"

#include <algorithm>
#include <iterator>

namespace {

struct TagWord {
    std::string_view sWord;
    AvTag::Kind eKind;
};

// Some words share a kind: DIR and MENU become UL, and TH becomes TD, so the kind no longer tells
// which of them was written.
constexpr TagWord TAG_WORDS[] = {
    {"A", AvTag::A},
    {"B", AvTag::B},
    {"BASEFONT", AvTag::BASEFONT},
    {"BLOCKQUOTE", AvTag::BLOCKQUOTE},
    {"BODY", AvTag::BODY},
    {"BR", AvTag::BR},
    {"CENTER", AvTag::CENTER},
    {"DIR", AvTag::UL},
    {"FONT", AvTag::FONT},
    {"HR", AvTag::HR},
    {"HTML", AvTag::HTML},
    {"I", AvTag::I},
    {"IMG", AvTag::IMG},
    {"LI", AvTag::LI},
    {"MENU", AvTag::UL},
    {"OL", AvTag::OL},
    {"P", AvTag::P},
    {"SCRIPT", AvTag::SCRIPT},
    {"STRONG", AvTag::STRONG},
    {"SUB", AvTag::SUB},
    {"SUP", AvTag::SUP},
    {"TABLE", AvTag::TABLE},
    {"TD", AvTag::TD},
    {"TH", AvTag::TD},
    {"TITLE", AvTag::TITLE},
    {"TR", AvTag::TR},
    {"TXRLI", AvTag::TXRLI},
    {"TXROUTDENT", AvTag::TXROUTDENT},
    {"TXROUTLINE", AvTag::TXROUTLINE},
    {"TXRREF", AvTag::TXRREF},
    {"TXRSCAP", AvTag::TXRSCAP},
    {"U", AvTag::U},
    {"UL", AvTag::UL},
};

// "H1" to "h9" pass; "H0", "H10" and "HR" do not. HTag relies on this check when it takes its
// level from the word's last character.
bool IsHeadingWord(std::string_view sWord) {
    return sWord.size() == 2 && (sWord[0] == 'H' || sWord[0] == 'h') && sWord[1] >= '1' &&
           sWord[1] <= '9';
}

AvTag::Kind KindOfWord(std::string_view sWord) {
    const auto* psEntry = std::ranges::find_if(TAG_WORDS, [sWord](const TagWord& sEntry) {
        return Platform::EqualsNoCase(sWord, sEntry.sWord);
    });
    if (psEntry != std::end(TAG_WORDS))
        return psEntry->eKind;
    return IsHeadingWord(sWord) ? AvTag::HEADING : AvTag::UNKNOWN;
}

// An anchor without a target is dropped. Its end tag does not come through here and still becomes
// a SimpleTag of kind A, so an end may turn up without a start.
ArtPtr<AvTag> MakeAnchorTag(const TagAttributes& sAttributes) {
    ArtPtr<ATag> psTag = ArtNew<ATag>(sAttributes);
    if (!psTag->HasTarget())
        return ArtNew<NullTag>();
    return psTag;
}

ArtPtr<AvTag> MakeStartTag(AvTag::Kind eKind, const TagAttributes& sAttributes) {
    switch (eKind) {
    case AvTag::A:
        return MakeAnchorTag(sAttributes);
    case AvTag::BASEFONT:
        return ArtNew<BaseFontTag>(sAttributes);
    case AvTag::BODY:
        return ArtNew<BodyTag>(sAttributes);
    case AvTag::FONT:
        return ArtNew<FontTag>(sAttributes);
    case AvTag::HEADING:
        return ArtNew<HTag>(sAttributes);
    case AvTag::IMG:
        return ArtNew<IMGTag>(sAttributes);
    case AvTag::LI:
        return ArtNew<LITag>(sAttributes);
    case AvTag::OL:
        return ArtNew<OLTag>(sAttributes);
    case AvTag::P:
        return ArtNew<PTag>(sAttributes);
    case AvTag::TABLE:
        return ArtNew<TableTag>(sAttributes);
    case AvTag::TD:
        return ArtNew<TableDataTag>(sAttributes);
    case AvTag::TR:
        return ArtNew<TableRowTag>(sAttributes);
    case AvTag::TXRLI:
        return ArtNew<TOCItemTag>(sAttributes);
    case AvTag::TXROUTDENT:
        return ArtNew<TXROutdentTag>(sAttributes);
    case AvTag::UL:
        return ArtNew<ULTag>(sAttributes);
    // Kinds that keep no attributes, such as B or BR. A new class with attributes needs a case
    // above, or its start tags end up here without them.
    default:
        return ArtNew<SimpleTag>(eKind);
    }
}

ArtPtr<AvTag> MakeTag(std::string_view sText) {
    const TagAttributes sAttributes(sText);
    const std::string_view sWord = sAttributes.GetWord();
    const bool bSlash = sWord.starts_with('/');
    // "/TD" is looked up as "TD", with the slash remembered in bSlash. An empty word has no slash
    // and matches no entry, so it ends as a NullTag.
    const AvTag::Kind eKind = KindOfWord(sWord.substr(bSlash ? 1 : 0));
    if (eKind == AvTag::UNKNOWN)
        return ArtNew<NullTag>();

    // P and TXRLI mark a place and enclose nothing: with a slash they mean the same as without.
    if (bSlash && eKind != AvTag::P && eKind != AvTag::TXRLI)
        return ArtNew<SimpleTag>(eKind, AvTag::Form::END);
    return MakeStartTag(eKind, sAttributes);
}

ArtPtr<AvTag> MakeNamedCharTag(std::string_view sName, const NamedCharTable& sCharMaps) {
    if (sName.empty() || sName == "#")
        return ArtNew<NullTag>();
    return ArtNew<NamedCharTag>(sName, sCharMaps);
}

} // namespace

const AvTag& TagFactory::GetTag(std::string_view sText) {
    auto sFound = sTags.find(sText);
    // Spellings are compared as written, so "BR" and "br" get an entry each. The key is a string
    // of its own, because sText only views the caller's text.
    if (sFound == sTags.end())
        sFound = sTags.emplace(sText, MakeTag(sText)).first;
    // The tag lives behind a pointer and entries are not removed here, so the reference stays good
    // when the map grows.
    return *sFound->second;
}

const AvTag& TagFactory::GetEntity(std::string_view sName) {
    auto sFound = sEntities.find(sName);
    if (sFound == sEntities.end())
        sFound = sEntities.emplace(sName, MakeNamedCharTag(sName, sCharMaps)).first;
    return *sFound->second;
}
