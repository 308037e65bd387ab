#pragma once

#include "Platform/Export.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// One entry of a command line. It points into the text that it was read from.
struct ARTICLE_API CmdLineEntry {
    /// The value, with each doubled quote of a quoted value made single.
    [[nodiscard]] std::string GetValue() const;

    std::string_view sWritten; ///< The whole entry as it stands in the text.
    std::string_view sName;
    std::string_view sRawValue; ///< Without the outer quotes or square brackets.
    bool bQuoted = false;
    bool bUnclosed = false; ///< A quote or bracket was still open at the end of the text.
};

/// Reads the entries of a command line from left to right, copying nothing.
/// docs/formats/command-lines.md gives the grammar.
///
/// Without memory its operations, and the functions below, throw std::bad_alloc, as a standard
/// container does, and nothing else.
class ARTICLE_API CmdLineScanner {
public:
    explicit CmdLineScanner(std::string_view _sText) : sText(_sText) {}

    /// Nothing after the last entry.
    [[nodiscard]] std::optional<CmdLineEntry> Next();

    /// Blanks and control bytes part the entries.
    [[nodiscard]] static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

private:
    void ReadName(CmdLineEntry& sEntry);
    void ReadValue(CmdLineEntry& sEntry);

    /// These give false when the text ends before the group does.
    bool SkipGroup();
    bool SkipRestOfQuotes();
    bool SkipRestOfBrackets(char cOpen, char cClose);

    template <class Predicate>
    void SkipWhile(Predicate sMatches) {
        while (!IsAtEnd() && sMatches(sText[nPosition]))
            ++nPosition;
    }
    bool Accept(char c);
    [[nodiscard]] bool IsAtEnd() const { return nPosition == sText.size(); }
    [[nodiscard]] std::string_view GetTextFrom(size_t nStart) const {
        return {sText.data() + nStart, nPosition - nStart};
    }

    std::string_view sText;
    size_t nPosition = 0;
};

/// The value as it must be written after "name=" to read back as it is and add no entry of its
/// own: bare when it is plain, in quotes when it holds a blank, a quote or a bracket.
[[nodiscard]] ARTICLE_API std::string QuoteIfNeeded(std::string_view sValue);

/// The value in double quotes, its own quotes doubled.
[[nodiscard]] ARTICLE_API std::string InQuotes(std::string_view sValue);

/// The value in square brackets, or InQuotes when its own brackets or quotes do not pair up.
[[nodiscard]] ARTICLE_API std::string InBrackets(std::string_view sValue);
