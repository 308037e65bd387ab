#pragma once

#include <string>

/// An address taken apart. It is complete when it has a scheme, and otherwise relative.
class URL {
public:
    /// With _bLocalPath the text is a path of the file system, and is complete as it stands.
    explicit URL(const std::string& _sText, bool _bLocalPath = false);

    [[nodiscard]] bool IsComplete() const { return !sComplete.empty(); }
    [[nodiscard]] bool IsLocalFile() const { return bLocalFile; }

    /// The relative address sOther, seen from this complete one. "." and ".." are not resolved.
    [[nodiscard]] URL MakeComplete(const URL& sOther) const;

    [[nodiscard]] const std::string& GetScheme() const { return sScheme; }
    [[nodiscard]] const std::string& GetHost() const { return sHost; }
    /// The path up to and including its last '/', without the one that follows the host.
    [[nodiscard]] const std::string& GetDirectory() const { return sDirectory; }
    [[nodiscard]] const std::string& GetFileName() const { return sFileName; }
    /// The whole address; empty for a relative one.
    [[nodiscard]] const std::string& GetURLString() const { return sComplete; }

private:
    void Parse(const std::string& sText);

    std::string sScheme;
    std::string sHost;
    std::string sDirectory;
    std::string sFileName;
    std::string sComplete;
    bool bLocalFile = false;
};
