#pragma once

#include "HostLibs/Settings/StateContainer.h"
#include "HostLibs/Settings/ZProf.h"

#include <cstddef>
#include <string>
#include <vector>

/// State in an INI file, one section for each level. A level's name may be any text and is told
/// apart by case; the empty name stands for the current level itself. A level is in the file once
/// a value has been written in it or beneath it. docs/formats/profiles.md gives the layout.
class ARTICLE_API IniFileStateContainer : public StateContainer {
public:
    explicit IniFileStateContainer(const std::string& _sFile);
    IniFileStateContainer(const IniFileStateContainer&);
    IniFileStateContainer& operator=(const IniFileStateContainer&);
    ~IniFileStateContainer() override;

    bool ListKeyNames(std::vector<std::string>& sNames) override;

protected:
    void Write(const std::string& sValue) override;
    [[nodiscard]] std::string GetValue() override;
    void CreateLevel() override;
    void GoToParentLevel() override;
    void MoveToLevel() override;
    void _RemoveLevel() override;
    void BeginChanges() override;
    void EndChanges() override;
    void AbandonChanges() noexcept override;

    /// Makes the level that the current key names the current section.
    void AppendKeyToSection();

private:
    [[nodiscard]] const char* GetValueSection() const;
    [[nodiscard]] std::string GetInnerPrefix() const;
    [[nodiscard]] std::string GetInnerSection() const;

    /// Where a batch began, for one that is abandoned to return to.
    struct Level {
        std::string sSection;
        size_t nDepth;
    };

    ZProf sProfile;
    std::string sSection;               ///< Empty at the top level.
    std::vector<size_t> sParentLengths; ///< The length of sSection in each enclosing level.
    std::vector<Level> sBatchStarts;    ///< Of the open batches, the innermost last.
};
