#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text of an INI file, indexed by section. Lines that are not changed, be they comments or
/// foreign text, come out byte for byte as they went in.
class IniDocument {
public:
    explicit IniDocument(std::string_view sText = {});

    /// Of repeated sections and keys the first that fits counts. The view lasts until a change.
    [[nodiscard]] std::optional<std::string_view> Find(std::string_view sSection,
                                                       std::string_view sKey) const;

    /// Each name once, in the order of the text.
    [[nodiscard]] std::vector<std::string> GetSectionNames(std::string_view sPrefix) const;

    /// False, and no change, when the names or the value would not read back from the text. A
    /// change that runs out of memory throws std::bad_alloc, and leaves the document as it was.
    bool Set(std::string_view sSection, std::string_view sKey, std::string_view sValue);

    /// Its comments stay.
    void RemoveSection(std::string_view sSection);

    [[nodiscard]] std::string GetText() const;

private:
    /// A line with its line end.
    class Line {
    public:
        explicit Line(std::string _sText);

        [[nodiscard]] const std::string& GetText() const { return sText; }
        [[nodiscard]] bool IsEntry() const { return nKeyLength > 0; }
        [[nodiscard]] bool HasKey(std::string_view sKey) const;
        [[nodiscard]] std::string_view GetValue() const;
        void SetValue(std::string_view sValue);

    private:
        std::string sText;
        size_t nKeyStart = 0;
        size_t nKeyLength = 0;
        size_t nValueStart = 0;
        size_t nValueLength = 0;
    };

    /// A section's lines, its header first.
    using Block = std::vector<Line>;

    /// Where a section's name stands in the text.
    using Rank = size_t;

    /// Puts names that share a beginning next to each other.
    struct LessNoCase {
        using is_transparent = void;
        bool operator()(std::string_view sA, std::string_view sB) const;
    };

    [[nodiscard]] const Line* FindLine(std::string_view sSection, std::string_view sKey) const;
    Block& AppendBlock(std::string_view sSection, Block sBlock);

    /// The block of rank 0 holds what stands before the first header.
    std::map<Rank, Block> sBlocks;
    std::map<std::string, std::vector<Rank>, LessNoCase> sSections;
    std::string sByteOrderMark;
    std::string sLineEnd = "\r\n";
};
