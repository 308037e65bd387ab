#pragma once

#include "Platform/Export.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProfileFile;

/// The host's profiles.
enum eIniFile {
    INI_DEFAULT = 0, ///< The engine's settings.
    INI_USER = 1,    ///< The reader's font size.
};

/// Access to a profile (an INI file) by section, key and default. Sections and keys match without
/// regard to case. docs/formats/profiles.md gives the format.
///
/// All objects on one file share one parsed copy of it. The host's profiles stay parsed, so making
/// a ZProf for a single read costs no system call; any other file stays parsed while an object on
/// it lives.
class ARTICLE_API ZProf {
public:
    /// Null selects the host's default profile (see SetHostPaths).
    explicit ZProf(const char* pszFile = nullptr);
    ZProf(const ZProf&);
    ZProf& operator=(const ZProf&);
    ~ZProf();

    /// Makes the next read of each profile see what has changed on the disk.
    static void Refresh();

    /// Both folders end in a separator.
    [[nodiscard]] static const char* GetExeDir();
    [[nodiscard]] static const char* GetInstallDir();

    [[nodiscard]] const char* GetIniFile() const;

    /// The value, however long, or the default when the key is absent; null for an absent key with
    /// a null default. The text lasts until the next Get on this object.
    [[nodiscard]] char* Get(const char* pszSection, const char* pszKey, const char* pszDefault);

    /// These give the default for an empty value too, and ignore what follows the number or word.
    /// True is "true", "yes", "on" or a number other than 0.
    [[nodiscard]] bool GetBool(const char* pszSection, const char* pszKey, bool bDefault) const;
    [[nodiscard]] int GetInt(const char* pszSection, const char* pszKey, int nDefault) const;
    [[nodiscard]] float GetFloat(const char* pszSection, const char* pszKey, float fDefault) const;

    /// The sections whose names begin with sPrefix, in the order of the file.
    [[nodiscard]] std::vector<std::string> GetSectionNames(std::string_view sPrefix = {}) const;

    /// Replaces the file atomically, keeping its other lines. When the file cannot be written the
    /// result is false, yet this process goes on reading the new value. A name or value that the
    /// format cannot hold, such as one with a line break, is refused.
    bool Set(const char* pszSection, const char* pszKey, const char* pszValue);
    bool SetInt(const char* pszSection, const char* pszKey, int nValue);
    bool RemoveSection(const char* pszSection);

    /// The changes between these two calls reach the file as one replacement. Pairs may nest.
    /// A pair that fails ends with AbandonChanges instead: the outermost one undoes all of its
    /// changes, and needs no memory to do so.
    void BeginChanges();
    bool EndChanges();
    void AbandonChanges() noexcept;

private:
    friend ARTICLE_API ZProf& ZProfile(eIniFile eFile);

    [[nodiscard]] ProfileFile& GetFile() const;
    [[nodiscard]] std::optional<std::string_view> Find(const char* pszSection,
                                                       const char* pszKey) const;

    std::shared_ptr<ProfileFile> psNamedFile;
    eIniFile eHostFile = INI_DEFAULT; ///< Counts when no file is named.
    std::string sResult;
};

/// The process-wide object of one of the host's profiles.
[[nodiscard]] ARTICLE_API ZProf& ZProfile(eIniFile eFile);
