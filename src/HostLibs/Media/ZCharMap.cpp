/*
 * Translates characters between their names, numbers and spellings by way of hash indexes over the
 * character table. A ZCharMap holds only its two sets and its type; a lookup checks these, finds
 * the table entry by the source and reads the target from it. TcharMapCreator gives out only maps
 * that pass isOk, and TcharMapTransformer runs a text through one map byte by byte.
 */
#include "HostLibs/Media/ZCharMap.h"

#include "HostLibs/Media/CharacterTable.h"

#include <unordered_map>

namespace {

bool IsNumberSet(TEcmc eSet) {
    return eSet == TEcmc::CODE || eSet == TEcmc::DATABASE_CHAR;
}

uint16_t NumberIn(TEcmc eSet, const CharacterEntry& sEntry) {
    return eSet == TEcmc::CODE ? sEntry.nCode : sEntry.nDatabaseChar;
}

std::string_view TextIn(TEcmc eSet, const CharacterEntry& sEntry) {
    if (eSet == TEcmc::ENTITY_NAME)
        return sEntry.sEntityName;
    return eSet == TEcmc::ANSI_TEXT ? sEntry.sAnsi : sEntry.sAscii;
}

/// The entries of the character table by their number or text in one set.
template <typename Key>
class CharacterIndex {
public:
    CharacterIndex(TEcmc _eSet, Key (*_pKeyOf)(TEcmc, const CharacterEntry&)) {
        // An existing key is left alone by try_emplace, so the first entry in table order wins:
        // the ASCII text "S" finds the plain letter, not "Scaron".
        for (const CharacterEntry& sEntry : GetCharacterTable())
            apsEntries.try_emplace(_pKeyOf(_eSet, sEntry), &sEntry);
        // Nameless entries all fall under the empty name; without this, looking up an empty text
        // would find one of them.
        apsEntries.erase(Key{});
    }

    [[nodiscard]] const CharacterEntry* Find(Key sKey) const {
        const auto sFound = apsEntries.find(sKey);
        return sFound == apsEntries.end() ? nullptr : sFound->second;
    }

private:
    // Points into the static character table, as do the text keys, so nothing is copied or owned.
    std::unordered_map<Key, const CharacterEntry*> apsEntries;
};

const CharacterEntry* FindEntry(TEcmc eSet, uint16_t nNumber) {
    // Each index is built on first use, and its key type follows from what NumberIn returns.
    static const CharacterIndex sCodes(TEcmc::CODE, NumberIn);
    static const CharacterIndex sDatabaseChars(TEcmc::DATABASE_CHAR, NumberIn);
    return (eSet == TEcmc::CODE ? sCodes : sDatabaseChars).Find(nNumber);
}

const CharacterEntry* FindEntry(TEcmc eSet, std::string_view sText) {
    if (eSet == TEcmc::ENTITY_NAME) {
        static const CharacterIndex sNames(TEcmc::ENTITY_NAME, TextIn);
        return sNames.Find(sText);
    }
    static const CharacterIndex sAnsiTexts(TEcmc::ANSI_TEXT, TextIn);
    static const CharacterIndex sAsciiTexts(TEcmc::ASCII_TEXT, TextIn);
    return (eSet == TEcmc::ANSI_TEXT ? sAnsiTexts : sAsciiTexts).Find(sText);
}

} // namespace

ZCharMap::ZCharMap(TEcmc _eSource, TEcmc _eTarget, eMAP_TYPE _eType)
    : eSource(_eSource), eTarget(_eTarget), eType(_eType) {}

ZCharMap& ZCharMap::operator=(const ZCharMap&) = default;

bool ZCharMap::isOk() const {
    // A set must be numeric exactly where the type says "number". ENTITY_NAME to CODE fits
    // TEXT_TO_NUMBER; text to text fits no type, so such a map is never ok.
    return IsNumberSet(eSource) == (eType != eMAP_TYPE::TEXT_TO_NUMBER) &&
           IsNumberSet(eTarget) == (eType != eMAP_TYPE::NUMBER_TO_TEXT);
}

bool ZCharMap::Lookup(uint16_t nSource, uint16_t& nTarget) const {
    if (eType != eMAP_TYPE::NUMBER_TO_NUMBER || !isOk())
        return false;
    const CharacterEntry* psEntry = FindEntry(eSource, nSource);
    if (psEntry)
        nTarget = NumberIn(eTarget, *psEntry);
    return psEntry != nullptr;
}

bool ZCharMap::Lookup(uint16_t nSource, std::string& sTarget) const {
    if (eType != eMAP_TYPE::NUMBER_TO_TEXT || !isOk())
        return false;
    const CharacterEntry* psEntry = FindEntry(eSource, nSource);
    // An entry can exist and still have no name, as with the digit "7"; that counts as not found.
    if (!psEntry || TextIn(eTarget, *psEntry).empty())
        return false;
    sTarget = TextIn(eTarget, *psEntry);
    return true;
}

bool ZCharMap::Lookup(std::string_view sSource, uint16_t& nTarget) const {
    if (eType != eMAP_TYPE::TEXT_TO_NUMBER || !isOk())
        return false;
    const CharacterEntry* psEntry = FindEntry(eSource, sSource);
    if (psEntry)
        nTarget = NumberIn(eTarget, *psEntry);
    return psEntry != nullptr;
}

TcharMapCreator& TcharMapCreator::operator=(const TcharMapCreator&) = default;

std::optional<ZCharMap> TcharMapCreator::create(TEcmc eSource, TEcmc eTarget, eMAP_TYPE eType) {
    const ZCharMap sMap(eSource, eTarget, eType);
    eLastError = sMap.isOk() ? TEerror::NONE : TEerror::NO_SUCH_MAP;
    return sMap.isOk() ? std::optional(sMap) : std::nullopt;
}

TcharMapCreator::TEerror TcharMapCreator::getLastError() const {
    return eLastError;
}

// A numeric target makes a map that isn't ok: transform then gives "?" for each byte and reports
// NO_MAP.
TcharMapTransformer::TcharMapTransformer(TEcmc _eTarget)
    : sMap(TEcmc::DATABASE_CHAR, _eTarget, eMAP_TYPE::NUMBER_TO_TEXT) {}

TcharMapTransformer& TcharMapTransformer::operator=(const TcharMapTransformer&) = default;

std::string TcharMapTransformer::transform(std::string_view sText) {
    eError = TEerror::NONE;
    std::string sResult;
    for (const char c : sText) {
        std::string sSpelling = "?";
        // The cast keeps 0xE9 at 233 where char is signed; otherwise it would widen to 0xFFE9 and
        // miss. A failed lookup leaves the preset "?" in place, and later good characters don't
        // clear the error.
        if (!sMap.Lookup(static_cast<uint8_t>(c), sSpelling))
            eError = isMapPresent() ? TEerror::UNKNOWN_CHARACTER : TEerror::NO_MAP;
        sResult += sSpelling;
    }
    return sResult;
}

TcharMapTransformer::TEerror TcharMapTransformer::getError() const {
    return eError;
}

bool TcharMapTransformer::isMapPresent() const {
    return sMap.isOk();
}
