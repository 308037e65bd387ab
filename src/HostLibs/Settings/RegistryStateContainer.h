#pragma once

#include "HostLibs/Settings/StateContainer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct HKEY__; // What an HKEY points to.

/// State in the Windows registry, one key for each level. Errors are silent: in a level that could
/// not be opened nothing is written and every value reads as empty.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API RegistryStateContainer : public StateContainer {
public:
    /// Opens the key at that path below HKEY_LOCAL_MACHINE, creating it when it is missing.
    explicit RegistryStateContainer(std::string _sPath);

    /// The copy shares the open key, and starts with an empty current key.
    RegistryStateContainer(const RegistryStateContainer& sOther);
    RegistryStateContainer& operator=(const RegistryStateContainer&);
    ~RegistryStateContainer() override;

    bool ListKeyNames(std::vector<std::string>& sNames) override;

    /// The current level's HKEY, or null. It is closed when the container leaves the level.
    [[nodiscard]] HKEY__* GetKey() const;

protected:
    void Write(const std::string& sValue) override;
    [[nodiscard]] std::string GetValue() override;
    void CreateLevel() override;
    void GoToParentLevel() override;
    void MoveToLevel() override;
    void _RemoveLevel() override;

    void OpenPath();
    void CreatePath();

private:
    void AppendKeyToPath();

    std::shared_ptr<HKEY__> psOpenKey;
    std::string sPath;
    std::vector<size_t> sParentLengths; ///< The length of sPath in each enclosing level.
};
