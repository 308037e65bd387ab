#pragma once

#include "HostLibs/Files/ZCompressedFileBase.h"

#include <string>

/// A file of the reference work, opened by name.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZFile : public ZCompressedFileBase {
public:
    ZFile();
    ZFile(const std::string& _sName, uint16_t _nMode, uint16_t _nPermission = PERMIT_READ_WRITE);
    ZFile(const ZFile&);
    ZFile& operator=(const ZFile&);
    ~ZFile() override;

    bool Open(const std::string& sName, uint16_t nMode, uint16_t nPermission) override;

    /// A relative sName is taken from sFolder, or from the current folder when sFolder is empty.
    bool Open(const std::string& sName, const std::string& sFolder, uint16_t nMode,
              uint16_t nPermission);

    void Flush() override;

    /// The path of the file that was opened last.
    [[nodiscard]] const std::string& GetPath() const { return sOpenedPath; }

    /// Makes sPath the base path of a file with the extension pszExtension (given without its
    /// dot): a relative path is taken from the install folder, and that extension is dropped from
    /// its end. True when the base path, a dot and the extension name a file that exists.
    static bool BuildPath(std::string& sPath, const char* pszExtension);

private:
    [[nodiscard]] bool IsCdFile() const;

    std::string sOpenedPath;
};
