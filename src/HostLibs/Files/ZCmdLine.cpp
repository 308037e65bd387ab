/*
 * Keeps a command line as text and looks up, adds and removes entries in it. The text is the
 * master copy: GetEntries parses it on first need, and a change clears bParsed so that the next
 * lookup parses again. The entries are views into sText, so entries and pointers from Find must
 * not be used after a change. Names are compared without regard to case, and a lookup takes the
 * first match.
 */
#include "HostLibs/Files/ZCmdLine.h"

#include "Platform/Text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

/// Most tags have no more entries than this, and so cost one allocation.
constexpr size_t USUAL_ENTRY_COUNT = 6;

void DropTrailingBlanks(std::string& sText) {
    while (!sText.empty() && CmdLineScanner::IsBlank(sText.back()))
        sText.pop_back();
}

/// Appends a stretch that followed a removed entry, keeping one gap where there were two.
void AppendAfterGap(std::string& sText, std::string_view sStretch) {
    if (sText.empty()) {
        while (!sStretch.empty() && CmdLineScanner::IsBlank(sStretch.front()))
            sStretch.remove_prefix(1);
    } else if (sStretch.empty() || CmdLineScanner::IsBlank(sStretch.front())) {
        // The stretch brings its own blank, or is empty and needs none before it.
        DropTrailingBlanks(sText);
    } else if (!CmdLineScanner::IsBlank(sText.back())) {
        // With no blank on either side the neighbours would touch: taking "b" out of [x]"b"[y]
        // leaves [x] [y].
        sText += ' ';
    }
    sText += sStretch;
}

} // namespace

ZCmdLine::ZCmdLine() = default;

ZCmdLine::ZCmdLine(std::string _sText) : sText(std::move(_sText)) {}

// Copies only the text, because the other object's entries point into its own sText.
ZCmdLine::ZCmdLine(const ZCmdLine& sOther) : sText(sOther.sText) {}

ZCmdLine& ZCmdLine::operator=(const ZCmdLine& sOther) {
    if (this != &sOther)
        Copy(sOther);
    return *this;
}

ZCmdLine& ZCmdLine::operator=(const std::string& sNewText) {
    Copy(sNewText);
    return *this;
}

ZCmdLine::~ZCmdLine() = default;

const char* ZCmdLine::Get() const {
    return sText.c_str();
}

std::string ZCmdLine::GetCommand() const {
    return sText;
}

bool ZCmdLine::FindFirst(std::string& sName, std::string& sValue) const {
    // Scans just the first entry and leaves the parsed list alone.
    const std::optional<EntryInfo> sFirst = CmdLineScanner(sText).Next();
    if (!sFirst)
        return false;
    sName = sFirst->sName;
    sValue = sFirst->GetValue();
    return true;
}

const std::vector<ZCmdLine::EntryInfo>& ZCmdLine::GetEntries() const {
    if (!bParsed) {
        sEntries.clear();
        sEntries.reserve(USUAL_ENTRY_COUNT);
        CmdLineScanner sScanner(sText);
        while (const std::optional<EntryInfo> sEntry = sScanner.Next())
            sEntries.push_back(*sEntry);
        bParsed = true;
    }
    return sEntries;
}

const ZCmdLine::EntryInfo* ZCmdLine::Find(std::string_view sName) const {
    for (const EntryInfo& sEntry : GetEntries()) {
        if (Platform::EqualsNoCase(sEntry.sName, sName))
            return &sEntry;
    }
    return nullptr;
}

std::string ZCmdLine::GetValue(std::string_view sName) const {
    const EntryInfo* psEntry = Find(sName);
    return psEntry ? psEntry->GetValue() : std::string();
}

bool ZCmdLine::GetValue(std::string_view sName, std::string& sValue) const {
    const EntryInfo* psEntry = Find(sName);
    if (psEntry)
        sValue = psEntry->GetValue();
    return psEntry != nullptr;
}

// Leaves nValue as it was when the name is missing, so a caller can put a default there first.
bool ZCmdLine::GetIntValue(std::string_view sName, int& nValue) const {
    const EntryInfo* psEntry = Find(sName);
    if (psEntry)
        nValue = Platform::ParseInt(psEntry->sRawValue);
    return psEntry != nullptr;
}

// Goes through an int, so the result keeps to the range of int even where long is wider.
bool ZCmdLine::GetLongValue(std::string_view sName, long& lValue) const {
    int nValue = 0;
    if (!GetIntValue(sName, nValue))
        return false;
    lValue = nValue;
    return true;
}

void ZCmdLine::AddParam(const std::string& sName, const std::string& sValue, bool bQuote) {
    const std::string sEntry = sName + '=' + (bQuote ? QuoteIfNeeded(sValue) : sValue);
    // GetEntries also brings sEntries up to date, which the direct uses of it here rely on. Adding
    // b=2 to a=1 "xy gives a=1 b=2 "xy.
    if (!GetEntries().empty() && sEntries.back().bUnclosed) {
        // Behind a quote or bracket that never closes, the new entry would be swallowed.
        InsertEntry(GetOffset(sEntries.back()), sEntry + cSep());
    } else {
        InsertEntry(sText.size(), sEntry);
    }
}

bool ZCmdLine::Remove(const std::string& sName) {
    const EntryInfo* psFirst = Find(sName);
    if (!psFirst)
        return false;

    // sOld and the entries look into sText, so the new text is built apart and replaces it only at
    // the end.
    const std::string_view sOld = sText;
    size_t nKeptFrom = GetOffset(*psFirst);
    std::string sKept(sOld.substr(0, nKeptFrom));
    for (const EntryInfo& sEntry : sEntries) {
        if (!Platform::EqualsNoCase(sEntry.sName, sName))
            continue;
        // The text before the first match is already in sKept. At a later match, the stretch since
        // the previous one is added.
        if (&sEntry != psFirst)
            AppendAfterGap(sKept, sOld.substr(nKeptFrom, GetOffset(sEntry) - nKeptFrom));
        nKeptFrom = GetOffset(sEntry) + sEntry.sWritten.size();
    }
    // Taking b from "a=1 b=2 c=3" leaves "a=1 " and " c=3", which join as "a=1 c=3".
    AppendAfterGap(sKept, sOld.substr(nKeptFrom));
    Copy(sKept);
    return true;
}

void ZCmdLine::SetValue(const std::string& sName, const std::string& sValue) {
    // Removes each entry of that name, so one remains afterwards, and it moves to the end unless
    // the last entry is unclosed.
    Remove(sName);
    AddParam(sName, sValue, true);
}

void ZCmdLine::Copy(const std::string& sNewText) {
    sText = sNewText;
    bParsed = false;
}

void ZCmdLine::Copy(const ZCmdLine& sOther) {
    Copy(sOther.sText);
}

char ZCmdLine::cSep() {
    return ' ';
}

void ZCmdLine::InsertEntry(size_t nOffset, const std::string& sEntry) {
    // Without a blank before it, the new entry could run into the one it follows.
    const bool bNeedsGap = nOffset > 0 && !CmdLineScanner::IsBlank(sText[nOffset - 1]);
    sText.insert(nOffset, bNeedsGap ? cSep() + sEntry : sEntry);
    bParsed = false;
}

// Holds only for an entry parsed from the present text, since it measures the distance between two
// pointers into the same string.
size_t ZCmdLine::GetOffset(const EntryInfo& sEntry) const {
    return static_cast<size_t>(sEntry.sWritten.data() - sText.data());
}

int32_t convertStringToLong(const char* pszText) {
    constexpr std::string_view HEX_MARK = "0x";
    const std::string_view sText = Platform::Trim(Platform::ViewOf(pszText));
    if (!Platform::StartsWithNoCase(sText, HEX_MARK))
        return Platform::ParseInt(sText);

    uint32_t nValue = 0;
    const auto sResult =
        std::from_chars(sText.data() + HEX_MARK.size(), sText.data() + sText.size(), nValue, 16);
    // On overflow from_chars leaves nValue at 0, so this case needs its own answer.
    if (sResult.ec == std::errc::result_out_of_range)
        return INT32_MAX;
    // Values that fit 32 bits but not the signed result are capped: "0xFFFFFFFF" gives INT32_MAX,
    // not -1.
    return static_cast<int32_t>(std::min<uint32_t>(nValue, INT32_MAX));
}
