/*
 * Maps nested levels onto flat INI sections. The current level is a section name made of escaped
 * level names joined by the separator; entering a level lengthens it, and leaving cuts it back to
 * a remembered length. Keys and values are escaped on their way into the profile, and values are
 * unescaped on the way out. A batch pairs a saved position here with open changes in the profile,
 * so the two must begin and end together.
 */
#include "HostLibs/Settings/IniFileStateContainer.h"

#include "HostLibs/Settings/Escapes.h"
#include "Platform/Text.h"

#include <algorithm>
#include <unordered_set>

namespace {

// ListKeyNames cuts at the first separator, so an escaped level name must not contain one.
constexpr char LEVEL_SEPARATOR = '_';

/// Holds the values of the top level. A level of that name is told from it by an escaped letter.
constexpr const char* TOP_SECTION = "default";
constexpr const char* LEVEL_NAMED_LIKE_TOP = "%64efault";

} // namespace

IniFileStateContainer::IniFileStateContainer(const std::string& _sFile)
    : sProfile(_sFile.c_str()) {}

IniFileStateContainer::IniFileStateContainer(const IniFileStateContainer&) = default;
IniFileStateContainer& IniFileStateContainer::operator=(const IniFileStateContainer&) = default;
IniFileStateContainer::~IniFileStateContainer() = default;

// The names come from the section headers themselves, so there is no list that could be damaged.
bool IniFileStateContainer::ListKeyNames(std::vector<std::string>& sNames) {
    sNames.clear();
    const std::string sPrefix = GetInnerPrefix();
    std::unordered_set<std::string> sListed;
    for (const std::string& sInner : sProfile.GetSectionNames(sPrefix)) {
        // With the prefix "a_", the section "a_b_c" gives the path "b_c" and the name "b". A level
        // is therefore found even when only a deeper one has a section.
        const std::string_view sPath = std::string_view(sInner).substr(sPrefix.size());
        std::string sName = UnescapeLevelName(sPath.substr(0, sPath.find(LEVEL_SEPARATOR)));
        // At the top the prefix is empty, so the section of the top level's own values turns up
        // here and is no level. The set drops repeats, as when "a_b" and "a_c" both give "a".
        const bool bTopSection = Platform::EqualsNoCase(sInner, TOP_SECTION);
        if (!bTopSection && !sName.empty() && sListed.insert(sName).second)
            sNames.push_back(std::move(sName));
    }
    return true;
}

void IniFileStateContainer::Write(const std::string& sValue) {
    sProfile.Set(GetValueSection(), EscapeKey(GetKeyName()).c_str(), EscapeValue(sValue).c_str());
}

std::string IniFileStateContainer::GetValue() {
    return UnescapeValue(sProfile.Get(GetValueSection(), EscapeKey(GetKeyName()).c_str(), ""));
}

void IniFileStateContainer::CreateLevel() {
    AppendKeyToSection();
}

void IniFileStateContainer::GoToParentLevel() {
    // One EndLevel too many stays at the top level.
    if (sParentLengths.empty())
        return;
    sSection.resize(sParentLengths.back());
    sParentLengths.pop_back();
}

void IniFileStateContainer::MoveToLevel() {
    AppendKeyToSection();
}

void IniFileStateContainer::_RemoveLevel() {
    // An empty key names the current level itself, which is not removed.
    if (GetKeyName().empty())
        return;
    // The batch makes the removals one write, and undoes them if one of them throws.
    Batch sBatch(*this);
    const std::string sLevel = GetInnerSection();
    sProfile.RemoveSection(sLevel.c_str());
    // The separator in the prefix keeps neighbours out: removing "a" takes "a_b" along but not
    // "ab".
    for (const std::string& sInner : sProfile.GetSectionNames(sLevel + LEVEL_SEPARATOR))
        sProfile.RemoveSection(sInner.c_str());
    sBatch.End();
}

void IniFileStateContainer::BeginChanges() {
    // The position is saved first and dropped again if the profile throws, so that both sides
    // count the same open batches.
    sBatchStarts.push_back({sSection, sParentLengths.size()});
    try {
        sProfile.BeginChanges();
    } catch (...) {
        sBatchStarts.pop_back();
        throw;
    }
}

void IniFileStateContainer::EndChanges() {
    if (!sBatchStarts.empty())
        sBatchStarts.pop_back();
    sProfile.EndChanges();
}

// A failure may have left the batch in a level that it entered.
void IniFileStateContainer::AbandonChanges() noexcept {
    if (!sBatchStarts.empty()) {
        Level& sStart = sBatchStarts.back();
        sSection = std::move(sStart.sSection);
        // The minimum keeps this from growing the vector, which could need memory.
        sParentLengths.resize(std::min(sStart.nDepth, sParentLengths.size()));
        sBatchStarts.pop_back();
    }
    sProfile.AbandonChanges();
}

void IniFileStateContainer::AppendKeyToSection() {
    // The length is stored for an empty key too, so that each EndLevel finds its own entry.
    sParentLengths.push_back(sSection.size());
    if (!GetKeyName().empty())
        sSection = GetInnerSection();
}

const char* IniFileStateContainer::GetValueSection() const {
    return sSection.empty() ? TOP_SECTION : sSection.c_str();
}

std::string IniFileStateContainer::GetInnerPrefix() const {
    return sSection.empty() ? std::string() : sSection + LEVEL_SEPARATOR;
}

std::string IniFileStateContainer::GetInnerSection() const {
    const std::string sInner = GetInnerPrefix() + EscapeLevelName(GetKeyName());
    // Only a level directly below the top can match, since a deeper name contains a separator.
    return sInner == TOP_SECTION ? LEVEL_NAMED_LIKE_TOP : sInner;
}
