/*
 * Marks word starts, word ends and hyphens in a text. Each byte's class comes from a table that is
 * built on first use. MarkWordBoundaries steps through the text with a WordReader, which moves
 * over a whole joined word or over a single other character, and writes the flags at the positions
 * passed.
 */
#include "ArticleBase/Markup/WordBoundaries.h"

#include "ArticleBase/Foundation/TextStat.h"
#include "Platform/Assert.h"
#include "Platform/Text.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t MAX_WORD_LENGTH = 254;

enum class CharClass : uint8_t { OTHER, WORD, JOINER };

class CharClasses {
public:
    static const CharClasses& Get() {
        static const CharClasses sClasses;
        return sClasses;
    }

    // The cast matters where char is signed: byte 0xE9 would otherwise give a negative index.
    CharClass operator[](char c) const { return aeClasses[static_cast<uint8_t>(c)]; }

private:
    CharClasses() {
        for (size_t nByte = 0; nByte < aeClasses.size(); ++nByte)
            aeClasses[nByte] = Classify(static_cast<char>(nByte));
    }

    static CharClass Classify(char c) {
        const auto IsOneOf = [c](std::string_view sChars) {
            return sChars.find(c) != std::string_view::npos;
        };
        // "-" is in neither list and so is OTHER. As a joiner it would be swallowed by ReadWord
        // and lose its HYPHEN flag between words.
        if (Platform::IsLetterAnsi(c) || Platform::IsDigit(c) || IsOneOf("$#%'"))
            return CharClass::WORD;
        return IsOneOf(",.:~!^*+[]{};?/|\\") ? CharClass::JOINER : CharClass::OTHER;
    }

    std::array<CharClass, 256> aeClasses{};
};

/// Walks a text from word to word.
class WordReader {
public:
    explicit WordReader(std::string_view _sText) : sText(_sText) {}

    [[nodiscard]] size_t GetPosition() const { return nPosition; }
    [[nodiscard]] bool IsAtEnd() const { return nPosition == sText.size(); }
    [[nodiscard]] bool IsAtWord() const { return Is(CharClass::WORD, nPosition); }
    char ReadChar() { return sText[nPosition++]; }

    /// Moves past a word with all that is joined to it, and answers how much of that counts.
    size_t ReadWord() {
        size_t nLength = ReadWordChars();
        const auto Join = [&nLength](size_t nMore) {
            // A part that would bring the count to MAX_WORD_LENGTH is passed over but not counted:
            // with 201 counted, a part of 60 leaves 201.
            if (nLength + nMore < MAX_WORD_LENGTH)
                nLength += nMore;
        };
        while (!IsAtEnd() && sClasses[sText[nPosition]] != CharClass::OTHER) {
            if (!IsAtWord()) {
                // A joiner needs a word character right behind it. "3.14" counts 1, then 2, then
                // 4, while the dot of "end." stays outside the word.
                if (!Is(CharClass::WORD, nPosition + 1))
                    break;
                ++nPosition;
                Join(1);
            }
            Join(ReadWordChars());
        }
        return nLength;
    }

private:
    [[nodiscard]] bool Is(CharClass eClass, size_t nAt) const {
        return nAt < sText.size() && sClasses[sText[nAt]] == eClass;
    }

    size_t ReadWordChars() {
        const size_t nStart = nPosition;
        const size_t nLimit = std::min(sText.size(), nStart + MAX_WORD_LENGTH);
        // Takes the first character untested, so the reader must stand on a word character. At
        // least one is read, which keeps ReadWord moving on.
        do {
            ++nPosition;
        } while (nPosition < nLimit && sClasses[sText[nPosition]] == CharClass::WORD);
        return nPosition - nStart;
    }

    const CharClasses& sClasses = CharClasses::Get();
    std::string_view sText;
    size_t nPosition = 0;
};

} // namespace

bool IsWordChar(char c) {
    return CharClasses::Get()[c] == CharClass::WORD;
}

void MarkWordBoundaries(std::string_view sText, std::span<uint8_t> anFlags) {
    ART_ASSERT(anFlags.size() == sText.size());
    std::ranges::fill(anFlags, uint8_t{0});
    for (WordReader sReader(sText); !sReader.IsAtEnd();) {
        const size_t nStart = sReader.GetPosition();
        if (sReader.IsAtWord()) {
            anFlags[nStart] = TextStat::WORD_START;
            // A word of one character has its start and end in the same byte, hence the "|=". For
            // "cat" at 0 the end falls on 0 + 3 - 1 = 2.
            anFlags[nStart + sReader.ReadWord() - 1] |= TextStat::WORD_END;
        } else if (sReader.ReadChar() == '-') {
            anFlags[nStart] = TextStat::HYPHEN;
        }
    }
}
