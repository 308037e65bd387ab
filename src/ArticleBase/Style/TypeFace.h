#pragma once

#include "Platform/Export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TextFile;

/// Character codes from the first to the last, both included.
struct CodeRange {
    uint32_t nFirst = 0;
    uint32_t nLast = 0;

    /// Reads two numbers joined by a hyphen.
    [[nodiscard]] static std::optional<CodeRange> Parse(const std::string& sText);
};

/// The Windows faces that draw a range of codes, as lists of names separated by '|'.
struct TypeFaceRange {
    std::string sFaces;
    CodeRange sCodes;
    std::string sPrintFaces; ///< Empty when the printer uses the screen's.

    [[nodiscard]] const std::string& GetPrintFaces() const {
        return sPrintFaces.empty() ? sFaces : sPrintFaces;
    }
};

/// Says which faces draw which 16-bit character codes. A code is drawn as the byte that is its
/// offset in its range, which is how more characters than one font holds reach the screen.
class ARTICLE_API TypeFace {
public:
    /// Reads a name line and its range lines; false when there is no range.
    bool ReadSection(TextFile& sFile);

    [[nodiscard]] const std::string& GetName() const { return sName; }

    /// The index of the first range that holds the code.
    [[nodiscard]] std::optional<uint16_t> FindRange(uint16_t nCode) const;
    /// As FindRange, but 0 for a code that no range holds.
    [[nodiscard]] uint16_t RangeIndexOf(uint16_t nCode) const {
        return FindRange(nCode).value_or(0);
    }
    [[nodiscard]] std::optional<uint16_t> RangeStart(uint16_t nIndex) const;
    [[nodiscard]] std::optional<uint8_t> OffsetInRange(uint16_t nCode) const;

    // Null for a code that no range holds.
    [[nodiscard]] const char* FaceNameForChar(uint16_t nCode) const;
    [[nodiscard]] const char* PrintFaceNameForChar(uint16_t nCode) const;

private:
    bool ParseLine(TextFile& sFile);

    std::string sName;
    std::vector<TypeFaceRange> asRanges;
};
