#include "HostLibs/Settings/IniDocument.h"

#include "Platform/Text.h"

#include <algorithm>
#include <utility>

using Platform::Trim;

namespace {

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
constexpr size_t NOWHERE = std::string_view::npos;

bool IsComment(std::string_view sLine) {
    return Trim(sLine).starts_with(';');
}

std::optional<std::string_view> GetHeaderName(std::string_view sLine) {
    sLine = Trim(sLine);
    if (!sLine.starts_with('['))
        return std::nullopt;
    sLine.remove_prefix(1);
    return Trim(sLine.substr(0, sLine.find(']')));
}

bool FitsInLine(std::string_view sText) {
    return sText.find_first_of("\r\n") == NOWHERE;
}

bool IsSoundName(std::string_view sName, char cEnd) {
    return FitsInLine(sName) && Trim(sName) == sName && sName.find(cEnd) == NOWHERE;
}

bool IsSoundKey(std::string_view sKey) {
    return !sKey.empty() && IsSoundName(sKey, '=') && !IsComment(sKey) && !GetHeaderName(sKey);
}

} // namespace

IniDocument::Line::Line(std::string _sText) : sText(std::move(_sText)) {
    const std::string_view sLine = Trim(sText);
    const size_t nEquals = sLine.find('=');
    if (nEquals == NOWHERE || IsComment(sLine) || GetHeaderName(sLine))
        return;

    const std::string_view sValue = Trim(sLine.substr(nEquals + 1));
    nKeyStart = static_cast<size_t>(sLine.data() - sText.data());
    nKeyLength = Trim(sLine.substr(0, nEquals)).size();
    nValueStart = static_cast<size_t>(sValue.data() - sText.data());
    nValueLength = sValue.size();
}

bool IniDocument::Line::HasKey(std::string_view sKey) const {
    return sKey.size() == nKeyLength && IsEntry() &&
           Platform::EqualsNoCase({sText.data() + nKeyStart, nKeyLength}, sKey);
}

std::string_view IniDocument::Line::GetValue() const {
    return {sText.data() + nValueStart, nValueLength};
}

void IniDocument::Line::SetValue(std::string_view sValue) {
    sText.replace(nValueStart, nValueLength, sValue);
    nValueLength = sValue.size();
}

bool IniDocument::LessNoCase::operator()(std::string_view sA, std::string_view sB) const {
    const size_t nShared = std::min(sA.size(), sB.size());
    for (size_t nIndex = 0; nIndex < nShared; ++nIndex) {
        if (sA[nIndex] == sB[nIndex])
            continue;
        const char cA = Platform::ToLowerAscii(sA[nIndex]);
        const char cB = Platform::ToLowerAscii(sB[nIndex]);
        if (cA != cB)
            return cA < cB;
    }
    return sA.size() < sB.size();
}

IniDocument::IniDocument(std::string_view sText) {
    if (sText.starts_with(UTF8_MARK)) {
        sByteOrderMark = UTF8_MARK;
        sText.remove_prefix(UTF8_MARK.size());
    }
    if (sText.find('\n') != NOWHERE && sText.find(sLineEnd) == NOWHERE)
        sLineEnd = "\n";

    Block* psBlock = &sBlocks[0];
    while (!sText.empty()) {
        const size_t nLength = std::min(sText.find('\n'), sText.size() - 1) + 1;
        const std::string_view sLine = sText.substr(0, nLength);
        sText.remove_prefix(nLength);
        if (const auto sName = GetHeaderName(sLine))
            psBlock = &AppendBlock(*sName, Block());
        psBlock->emplace_back(std::string(sLine));
    }
}

std::optional<std::string_view> IniDocument::Find(std::string_view sSection,
                                                  std::string_view sKey) const {
    const Line* psLine = FindLine(sSection, sKey);
    return psLine ? std::optional(psLine->GetValue()) : std::nullopt;
}

const IniDocument::Line* IniDocument::FindLine(std::string_view sSection,
                                               std::string_view sKey) const {
    const auto psSection = sSections.find(sSection);
    if (psSection == sSections.end())
        return nullptr;
    for (const Rank nRank : psSection->second) {
        for (const Line& sLine : sBlocks.at(nRank)) {
            if (sLine.HasKey(sKey))
                return &sLine;
        }
    }
    return nullptr;
}

std::vector<std::string> IniDocument::GetSectionNames(std::string_view sPrefix) const {
    std::vector<std::pair<Rank, std::string_view>> sFound;
    for (auto psSection = sSections.lower_bound(sPrefix);
         psSection != sSections.end() && Platform::StartsWithNoCase(psSection->first, sPrefix);
         ++psSection)
        sFound.emplace_back(psSection->second.front(), psSection->first);
    std::sort(sFound.begin(), sFound.end());

    std::vector<std::string> sNames;
    sNames.reserve(sFound.size());
    for (const auto& [nRank, sName] : sFound)
        sNames.emplace_back(sName);
    return sNames;
}

bool IniDocument::Set(std::string_view sSection, std::string_view sKey, std::string_view sValue) {
    if (!IsSoundName(sSection, ']') || !IsSoundKey(sKey) || !FitsInLine(sValue))
        return false;

    if (const Line* psLine = FindLine(sSection, sKey)) {
        const_cast<Line*>(psLine)->SetValue(Trim(sValue));
        return true;
    }

    Line sEntry(std::string(sKey).append("=").append(Trim(sValue)).append(sLineEnd));
    const auto psSection = sSections.find(sSection);
    if (psSection == sSections.end()) {
        Block sBlock;
        sBlock.emplace_back(std::string("[").append(sSection).append("]").append(sLineEnd));
        sBlock.push_back(std::move(sEntry));
        AppendBlock(sSection, std::move(sBlock));
        return true;
    }

    // The comments and empty lines after the last entry lead into the next section.
    Block& sBlock = sBlocks.at(psSection->second.front());
    auto psPlace = sBlock.end();
    while (psPlace - 1 != sBlock.begin() && !psPlace[-1].IsEntry())
        --psPlace;
    sBlock.insert(psPlace, std::move(sEntry));
    return true;
}

void IniDocument::RemoveSection(std::string_view sSection) {
    const auto psSection = sSections.find(sSection);
    if (psSection == sSections.end())
        return;
    for (const Rank nRank : psSection->second) {
        Block& sBlock = sBlocks.at(nRank);
        std::erase_if(sBlock, [](const Line& sLine) { return !IsComment(sLine.GetText()); });
        if (sBlock.empty())
            sBlocks.erase(nRank);
    }
    sSections.erase(psSection);
}

std::string IniDocument::GetText() const {
    std::string sText = sByteOrderMark;
    bool bLineOpen = false; // The line that was last in the file may lack its end.
    for (const auto& [nRank, sBlock] : sBlocks) {
        for (const Line& sLine : sBlock) {
            if (bLineOpen)
                sText += sLineEnd;
            sText += sLine.GetText();
            bLineOpen = sText.back() != '\n';
        }
    }
    return sText;
}

// A change that fails leaves the document as it was, so that no section lacks its rank or its
// block, and no block its header.
IniDocument::Block& IniDocument::AppendBlock(std::string_view sSection, Block sBlock) {
    const Rank nRank = sBlocks.rbegin()->first + 1;
    const auto psBlock = sBlocks.emplace_hint(sBlocks.end(), nRank, std::move(sBlock));
    try {
        if (const auto psSection = sSections.find(sSection); psSection != sSections.end())
            psSection->second.push_back(nRank);
        else
            sSections.emplace(std::string(sSection), std::vector<Rank>{nRank});
    } catch (...) {
        sBlocks.erase(psBlock);
        throw;
    }
    return psBlock->second;
}
