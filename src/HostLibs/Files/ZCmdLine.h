#pragma once

#include "HostLibs/Files/CmdLineSyntax.h"
#include "Platform/Export.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A command string: a first word followed by name=value entries. It carries the host's commands,
/// links and the attributes of markup tags. The text is taken apart once, by the first lookup.
///
/// Names match whole and without regard to case; of two entries with one name the first counts.
/// A lookup that finds nothing gives false and leaves its output as it was.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZCmdLine {
public:
    using EntryInfo = CmdLineEntry;

    /// An empty command line, which has no entries.
    ZCmdLine();
    /// Keeps a copy of the text, such as "article file=\"a b.htm\" anchor=top".
    explicit ZCmdLine(std::string _sText);
    /// Copies the text; the copy takes it apart again when it is first asked.
    ZCmdLine(const ZCmdLine& sOther);
    ZCmdLine& operator=(const ZCmdLine& sOther);
    /// Replaces the whole text.
    ZCmdLine& operator=(const std::string& sNewText);
    ~ZCmdLine();

    /// The whole text, as given or as the entries that were added and removed left it; never
    /// null. Valid until the text changes.
    [[nodiscard]] const char* Get() const;
    /// The whole text too, as a copy: not the first word, which FindFirst gives.
    [[nodiscard]] std::string GetCommand() const;

    /// The first entry, whatever its name: a command's word, such as "article", with an empty
    /// value, or a tag's name with the "/" of an end tag. False for an empty text.
    bool FindFirst(std::string& sName, std::string& sValue) const;

    /// The entries in the order of the text, valid until the text changes.
    [[nodiscard]] const std::vector<EntryInfo>& GetEntries() const;

    /// The entry of that name, or null.
    [[nodiscard]] const EntryInfo* Find(std::string_view sName) const;

    /// The value of that name; empty when there is no such entry. A value in double quotes or in
    /// square brackets comes without them; angle brackets stay.
    [[nodiscard]] std::string GetValue(std::string_view sName) const;
    /// The same, and whether there is such an entry.
    bool GetValue(std::string_view sName, std::string& sValue) const;

    /// Numbers are decimal and saturate at 32 bits. A value that is no number reads as 0.
    bool GetIntValue(std::string_view sName, int& nValue) const;
    bool GetLongValue(std::string_view sName, long& lValue) const;
    bool GetLongValue(std::string_view sName, int32_t& lValue) const {
        return GetIntValue(sName, lValue);
    }

    /// Adds an entry. With bQuote the value is quoted where it needs to be; without, it is taken
    /// to be written in the command-line syntax already.
    void AddParam(const std::string& sName, const std::string& sValue, bool bQuote = true);

    /// Removes every entry of that name and leaves the others as they were written. False when
    /// there was none.
    bool Remove(const std::string& sName);

    /// Leaves one entry of that name, with the value quoted where it needs to be.
    void SetValue(const std::string& sName, const std::string& sValue);

protected:
    void Copy(const ZCmdLine& sOther);
    void Copy(const std::string& sNewText);

    /// What is written between two entries.
    [[nodiscard]] static char cSep();

private:
    void InsertEntry(size_t nOffset, const std::string& sEntry);
    [[nodiscard]] size_t GetOffset(const EntryInfo& sEntry) const;

    std::string sText;
    mutable bool bParsed = false;
    mutable std::vector<EntryInfo> sEntries;
};

/// Reads a decimal number, or a hexadecimal one after "0x". The result saturates at 32 bits; a
/// text that is null or no number gives 0.
[[nodiscard]] ARTICLE_API int32_t convertStringToLong(const char* pszText);
