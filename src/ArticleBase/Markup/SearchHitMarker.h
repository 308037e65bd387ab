#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

/// Marks the words of a text that equal a word of a query, without regard to case. The text comes
/// piece by piece, and a word may be made of several: "caf", the entity for an accented e, and "s".
/// The first flag byte of each piece of a hit is marked, once the word is known to be complete.
class SearchHitMarker {
public:
    explicit SearchHitMarker(std::string_view _sQuery);

    /// The flags have their word boundaries, and stay where they are until the word has ended.
    void AddRun(std::string_view sText, std::span<uint8_t> anFlags);
    /// Goes on with the open word, or starts one.
    void AddToWord(std::string_view sPiece, uint8_t& nFlag);
    void EndWord();

    /// Whether the marks of the last pieces still depend on what follows them.
    [[nodiscard]] bool IsInWord() const { return !apnOpenFlags.empty(); }

private:
    std::unordered_set<std::string> sQueryWords;
    std::string sOpenWord;
    std::vector<uint8_t*> apnOpenFlags;
};
