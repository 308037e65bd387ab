/*
 * Answers questions about a sheet once it is loaded: styles and type faces by name, options as
 * text, number, truth value or colour, and page formats by index. Style lookups go through the
 * active group, while the typed option getters all start from GetOptionValue. Type faces, groups
 * and the font array sit behind psShared and are common to all copies of a sheet. The group
 * indices, options and page formats belong to each copy.
 */
#include "ArticleBase/Style/StyleSheet.h"

#include "HostLibs/Settings/ToString.h"
#include "HostLibs/Settings/ZStringParser.h"
#include "Platform/Assert.h"
#include "Platform/Guarded.h"
#include "Platform/Text.h"

#include <algorithm>

namespace {

// The first option of that name wins when a sheet repeats it. The pointer is into the vector, and
// lasts only as long as that option is unchanged.
const char* FindValue(const std::vector<StyleOption>& asOptions, const char* pszName) {
    const std::string_view sName = Platform::ViewOf(pszName);
    for (const StyleOption& sOption : asOptions) {
        if (Platform::EqualsNoCase(sOption.sName, sName))
            return sOption.sValue.c_str();
    }
    return nullptr;
}

// With 5 groups, index 7 gives the group at index 4. An empty array has no last group, and size()
// - 1 would wrap around, hence the assertion.
StyleGroup& GetGroupOrLast(const ArtPointerVector<StyleGroup>& apsGroups, size_t nIndex) {
    ART_ASSERT(!apsGroups.empty());
    return *apsGroups[std::min(nIndex, apsGroups.size() - 1)];
}

} // namespace

StyleSheet::StyleSheet() = default;
// Copies the shared_ptr and not what it points to: a font array accepted by one copy appears in
// the others, but choosing a group affects one copy only. As the copy operations are declared and
// no moves are, moving a sheet copies it too, and psShared is never left null.
StyleSheet::StyleSheet(const StyleSheet&) = default;
StyleSheet& StyleSheet::operator=(const StyleSheet&) = default;
StyleSheet::~StyleSheet() = default;

std::string& StyleSheet::GetName() {
    return sFileName;
}

AvStyle* StyleSheet::GetStyleFromName(const char* pszName) const {
    // GetActiveGroup needs at least one group, so this test must come first.
    if (GetStyleGroupArray().empty())
        return nullptr;
    return GetActiveGroup().GetStyleFromName(Platform::ViewOf(pszName));
}

TypeFace* StyleSheet::GetTypeFaceFromName(const char* pszName) const {
    for (const auto& psTypeFace : psShared->apsTypeFaces) {
        if (Platform::EqualsNoCase(psTypeFace->GetName(), Platform::ViewOf(pszName)))
            return psTypeFace.get();
    }
    return nullptr;
}

// The constness of the sheet does not reach through psShared: the caller can change the array, and
// does so for every copy.
ArtPointerVector<StyleGroup>& StyleSheet::GetStyleGroupArray() const {
    return psShared->apsStyleGroups;
}

uint32_t StyleSheet::GetActiveGroupIndex() const {
    return nActiveGroup;
}

void StyleSheet::SetActiveGroupIndex(uint32_t nIndex) {
    if (nIndex < GetStyleGroupArray().size())
        nActiveGroup = nIndex;
}

bool StyleSheet::SetActiveGroup(const std::string& sName) {
    const auto& apsGroups = GetStyleGroupArray();
    // Compares with ==, unlike the lookups of styles and options. When nothing matches, the active
    // group stays as it was.
    const auto psGroup = std::ranges::find(apsGroups, sName, &StyleGroup::GetName);
    if (psGroup == apsGroups.end())
        return false;
    nActiveGroup = static_cast<uint32_t>(psGroup - apsGroups.begin());
    return true;
}

bool StyleSheet::SetActiveGroup(uint32_t nSize) {
    // SetActiveGroup(3) looks for "Size3". Building the name can run out of memory, which is
    // answered with false.
    return Platform::Guarded(false, [&] { return SetActiveGroup("Size" + ToString(nSize)); });
}

StyleGroup& StyleSheet::GetActiveGroup() const {
    return GetGroupOrLast(GetStyleGroupArray(), nActiveGroup);
}

uint32_t StyleSheet::GetBaseGroupIndex() const {
    return nBaseGroup;
}

// The index is not checked here but limited in GetBaseGroup, so it may be set before the groups
// are read.
uint32_t StyleSheet::SetBaseGroupIndex(uint32_t nIndex) {
    return nBaseGroup = nIndex;
}

StyleGroup& StyleSheet::GetBaseGroup() const {
    return GetGroupOrLast(GetStyleGroupArray(), nBaseGroup);
}

bool StyleSheet::GetCharRangeBase(FontID nFontID, uint16_t& nBase) const {
    // Writes nBase only on success; otherwise value_or puts back what the caller had.
    const auto FindIn = [&](const StyleGroup& sGroup) {
        const auto nFound = sGroup.GetCharRangeBase(nFontID);
        nBase = nFound.value_or(nBase);
        return nFound.has_value();
    };
    const auto& apsGroups = GetStyleGroupArray();
    // The active group goes first, so that its answer wins when several groups know the font. The
    // others follow in file order.
    return !apsGroups.empty() &&
           (FindIn(GetActiveGroup()) ||
            std::ranges::any_of(apsGroups, [&](const auto& psGroup) { return FindIn(*psGroup); }));
}

const char* StyleSheet::GetOptionValue(const char* pszName) const {
    return FindValue(asOptions, pszName);
}

int StyleSheet::GetIntOptionValue(const char* pszName, int nDefault) const {
    const char* pszValue = GetOptionValue(pszName);
    return pszValue ? Platform::ParseInt(pszValue) : nDefault;
}

bool StyleSheet::GetBoolOptionValue(const char* pszName, bool bDefault) const {
    const char* pszValue = GetOptionValue(pszName);
    // A present value other than "true", such as "yes" or "1", gives false even when bDefault is
    // true.
    return pszValue ? Platform::EqualsNoCase(pszValue, "true") : bDefault;
}

ZColor StyleSheet::GetOptionColor(const char* pszName, ZColor sDefault) const {
    const char* pszValue = GetOptionValue(pszName);
    if (!pszValue)
        return sDefault;
    return Platform::Guarded(sDefault, [&] {
        // Missing numbers count as 0, so "255, 128" gives red 255, green 128 and blue 0. Each is
        // read in its own statement because the order in which arguments are evaluated is
        // unspecified, and GetNext depends on order.
        ZStringParser sNumbers(pszValue, ", ");
        const int nRed = Platform::ParseInt(*sNumbers.GetNext("0"));
        const int nGreen = Platform::ParseInt(*sNumbers.GetNext("0"));
        const int nBlue = Platform::ParseInt(*sNumbers.GetNext("0"));
        return ZColor(nRed, nGreen, nBlue);
    });
}

const char* StyleSheet::GetPerformanceOptionValue(const char* pszName) const {
    return FindValue(asPerformanceOptions, pszName);
}

// Values under [Performance] are reached through GetPerformanceOptionValue only, and do not show
// here.
int StyleSheet::GetIntPerformanceOptionValue(const char* pszName, int nDefault) const {
    return GetIntOptionValue(pszName, nDefault);
}

bool StyleSheet::GetBoolPerformanceOptionValue(const char* pszName, bool bDefault) const {
    return GetBoolOptionValue(pszName, bDefault);
}

bool StyleSheet::GetAllowDragSelect() const {
    return bAllowDragSelect;
}

bool StyleSheet::GetAlwaysWordWrap() const {
    return bAlwaysWordWrap;
}

bool StyleSheet::GetSubscriptIsRed() const {
    return false;
}

uint32_t StyleSheet::GetNumberOfPageFormats() const {
    return static_cast<uint32_t>(asPageFormats.size());
}

// Points into this copy's own vector, so it must not be used after the sheet is gone.
PageFormat* StyleSheet::GetPageFormat(uint32_t nIndex) {
    return nIndex < asPageFormats.size() ? &asPageFormats[nIndex] : nullptr;
}

NamedCharTable* StyleSheet::GetNamedCharTable() const {
    return psNamedCharTable;
}

FontArray* StyleSheet::GetFontArray() const {
    return psShared->psFontArray.get();
}

// On true the sheet owns the array and the caller must not delete it; on false it remains the
// caller's. Because copies share the slot, an array given to one copy makes the others refuse.
bool StyleSheet::AcceptFontArray(FontArray& sFonts) {
    ART_ASSERT(!GetFontArray());
    if (GetFontArray())
        return false;
    psShared->psFontArray.reset(&sFonts);
    return true;
}

void StyleSheet::ReleasePrintFontInfo() {}
