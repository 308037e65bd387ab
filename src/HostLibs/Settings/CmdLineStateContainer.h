#pragma once

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/StateContainer.h"

#include <string>
#include <vector>

/// State in a command line. A level is an entry whose value is a command line in its turn:
/// `Window=[Width=640 Title="A b"]`.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API CmdLineStateContainer : public StateContainer {
public:
    CmdLineStateContainer();
    explicit CmdLineStateContainer(const ZCmdLine& _sCmdLine);
    CmdLineStateContainer(const CmdLineStateContainer&);
    CmdLineStateContainer& operator=(const CmdLineStateContainer&);
    ~CmdLineStateContainer() override;

    /// Holds all that has been written, whichever level is current.
    [[nodiscard]] ZCmdLine& GetCmdLine();

protected:
    void Write(const std::string& sValue) override;
    [[nodiscard]] std::string GetValue() override;
    void CreateLevel() override;
    void GoToParentLevel() override;
    void MoveToLevel() override;
    void _RemoveLevel() override;

private:
    [[nodiscard]] std::string GetEntryName() const;

    /// The command lines of all levels from the top down to the current one.
    [[nodiscard]] std::vector<ZCmdLine> Unfold() const;
    void WriteEntry(std::string sWrittenValue);

    ZCmdLine sCmdLine;
    std::vector<std::string> sLevelNames;
};
