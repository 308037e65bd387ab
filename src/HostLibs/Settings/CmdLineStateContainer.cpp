#include "HostLibs/Settings/CmdLineStateContainer.h"

#include "HostLibs/Settings/Escapes.h"

CmdLineStateContainer::CmdLineStateContainer() = default;

CmdLineStateContainer::CmdLineStateContainer(const ZCmdLine& _sCmdLine) : sCmdLine(_sCmdLine) {}

CmdLineStateContainer::CmdLineStateContainer(const CmdLineStateContainer&) = default;
CmdLineStateContainer& CmdLineStateContainer::operator=(const CmdLineStateContainer&) = default;
CmdLineStateContainer::~CmdLineStateContainer() = default;

ZCmdLine& CmdLineStateContainer::GetCmdLine() {
    return sCmdLine;
}

void CmdLineStateContainer::Write(const std::string& sValue) {
    WriteEntry(QuoteIfNeeded(sValue));
}

std::string CmdLineStateContainer::GetValue() {
    return Unfold().back().GetValue(GetEntryName());
}

void CmdLineStateContainer::CreateLevel() {
    if (!Unfold().back().Find(GetEntryName()))
        WriteEntry(InBrackets({}));
    MoveToLevel();
}

void CmdLineStateContainer::GoToParentLevel() {
    if (!sLevelNames.empty())
        sLevelNames.pop_back();
}

void CmdLineStateContainer::MoveToLevel() {
    sLevelNames.push_back(GetEntryName());
}

void CmdLineStateContainer::_RemoveLevel() {}

std::string CmdLineStateContainer::GetEntryName() const {
    return EscapeKey(GetKeyName());
}

std::vector<ZCmdLine> CmdLineStateContainer::Unfold() const {
    std::vector<ZCmdLine> sLevels{sCmdLine};
    for (const std::string& sName : sLevelNames)
        sLevels.emplace_back(sLevels.back().GetValue(sName));
    return sLevels;
}

void CmdLineStateContainer::WriteEntry(std::string sWrittenValue) {
    std::vector<ZCmdLine> sLevels = Unfold();
    for (size_t nDepth = sLevels.size(); nDepth-- > 0;) {
        const std::string sName =
            nDepth < sLevelNames.size() ? sLevelNames[nDepth] : GetEntryName();
        ZCmdLine& sLevel = sLevels[nDepth];
        sLevel.Remove(sName);
        sLevel.AddParam(sName, sWrittenValue, false);
        sWrittenValue = InBrackets(sLevel.GetCommand());
    }
    sCmdLine = sLevels.front();
}
