// Writes the articles of the benchmark and of the hostile-markup check to the standard output.
// The same arguments always give the same article.

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <tuple>

namespace {

constexpr size_t WORDS_IN_PARAGRAPH = 100;
constexpr size_t BYTES_IN_SECTION = 5000;

/// Makes up text with about the word lengths of English.
class Writer {
public:
    // The words are joined by single blanks with none at either end, so callers put their own
    // blanks and marks around them. A count of 0 gives an empty string.
    std::string Words(size_t nCount) {
        static constexpr std::string_view WORDS[] = {
            "the",   "of",     "and",      "a",       "in",       "river",       "is",
            "which", "valley", "century",  "between", "to",       "northern",    "from",
            "stone", "was",    "mountain", "with",    "harbour",  "settlements", "by",
            "early", "trade",  "its",      "known",   "although", "population",  "where"};
        std::string sText;
        // The remainder is taken directly because the standard fixes the numbers of minstd_rand,
        // but not how its distributions turn them into a range. A distribution could give other
        // text with another library.
        for (size_t nWord = 0; nWord < nCount; ++nWord)
            sText.append(nWord > 0 ? " " : "").append(WORDS[sRandom() % std::size(WORDS)]);
        return sText;
    }

    std::string Paragraph() {
        // Six stretches, two of them longer by 2, and the 3 + 1 + 2 words in italics, in bold and
        // in the link fill the paragraph: (100 - 6) / 6 is 15, and 6 * 15 + 2 * 2 + 6 is 100
        // again.
        constexpr size_t STRETCH = (WORDS_IN_PARAGRAPH - 6) / 6;
        // Links are numbered from 1 through all paragraphs of one Writer. The string has to
        // outlive the loop below, which holds only a pointer to its text.
        const std::string sLink = "<A TXRREF=[article uid=" + std::to_string(++nLinks) + "]>";
        std::string sText = "<P>";
        for (const auto& [pszBefore, nWords, pszAfter] : {std::tuple{"", STRETCH, ", "},
                                                          {"", STRETCH, " <I>"},
                                                          {"", 3, "</I> "},
                                                          {"", STRETCH, ".\n"},
                                                          {"", STRETCH + 2, " <B>"},
                                                          {"", 1, "</B> "},
                                                          {"", STRETCH, " "},
                                                          {sLink.c_str(), 2, "</A> "},
                                                          {"", STRETCH + 2, ".\n"}})
            sText.append(pszBefore).append(Words(nWords)).append(pszAfter);
        return sText;
    }

private:
    // Not seeded, so each new Writer begins the same sequence. One more draw anywhere changes the
    // words after it.
    std::minstd_rand sRandom;
    size_t nLinks = 0;
};

/// The last section's anchor is "last".
std::string MakeProse(size_t nBytes, bool bOutline) {
    Writer sWriter;
    std::string sOutline = "<TXROUTLINE>\n";
    std::string sBody;
    // The division drops the remainder: 12000 bytes give 2 sections, and fewer than 5000 give
    // none.
    const size_t nSections = nBytes / BYTES_IN_SECTION;
    for (size_t nSection = 1; nSection <= nSections; ++nSection) {
        const std::string sAnchor = nSection == nSections ? "last" : "s" + std::to_string(nSection);
        const std::string sHeading = sWriter.Words(3);
        sOutline.append("<TXRLI NAME=\"").append(sHeading).append("\" LEVEL=1 ANCHOR=");
        sOutline.append(sAnchor).append(">\n");
        sBody.append("<A NAME=").append(sAnchor).append(" TXRSECT=1></A>");
        sBody.append("<H2>").append(sHeading).append("</H2>\n");
        // The goal is for the whole body so far, headings included, so what one section has too
        // much is taken off the next. The excess stays below one paragraph however many sections
        // there are.
        while (sBody.size() < nSection * BYTES_IN_SECTION)
            sBody += sWriter.Paragraph();
    }
    // The outline draws no words of its own, so both kinds have the same body for the same size.
    // The outline comes on top of that size.
    return "<HTML>" + (bOutline ? sOutline + "</TXROUTLINE>\n" : "") + sBody + "</HTML>\n";
}

std::string MakeTable(size_t nRows) {
    Writer sWriter;
    std::string sText = "<HTML><TABLE BORDER=1>\n";
    for (size_t nRow = 0; nRow < nRows; ++nRow) {
        sText += "<TR>";
        for (int nCell = 0; nCell < 5; ++nCell)
            sText.append("<TD>").append(sWriter.Words(3)).append("</TD>");
        sText += "</TR>\n";
    }
    return sText + "</TABLE></HTML>\n";
}

/// Each "@" in the part becomes the number of its repetition. The last one may be cut.
std::string Repeat(size_t nBytes, std::string sText, std::string_view sPart) {
    // For 7 bytes, the start "ab" and the part "x@y", the text grows from 2 to 5 to 8 characters
    // and is cut to "abx0yx1". An empty part would never end the loop, so main refuses one.
    for (size_t nNumber = 0; sText.size() < nBytes; ++nNumber) {
        for (const char c : sPart)
            sText += c == '@' ? std::to_string(nNumber) : std::string(1, c);
    }
    sText.resize(nBytes);
    return sText;
}

/// The opening part so many times, and then the closing part as often.
std::string Nest(size_t nDepth, std::string_view sOpen, std::string_view sClose) {
    std::string sText = "<HTML>";
    // The 8 is the length of the closing text with its line break.
    sText.reserve(sText.size() + nDepth * (sOpen.size() + sClose.size()) + 8);
    for (size_t nLevel = 0; nLevel < nDepth; ++nLevel)
        sText += sOpen;
    for (size_t nLevel = 0; nLevel < nDepth; ++nLevel)
        sText += sClose;
    return sText + "</HTML>\n";
}

} // namespace

int main(int nArguments, char** apszArguments) {
    const std::string_view sKind = nArguments > 2 ? apszArguments[1] : "";
    // Text that is no number gives 0, and so an article of size 0 rather than the usage message.
    const size_t nSize = nArguments > 2 ? std::strtoul(apszArguments[2], nullptr, 10) : 0;

    std::string sArticle;
    if (sKind == "prose" || sKind == "outline") {
        sArticle = MakeProse(nSize, sKind == "outline");
    } else if (sKind == "table") {
        sArticle = MakeTable(nSize);
    } else if (sKind == "repeat" && nArguments == 5 && *apszArguments[4] != '\0') {
        sArticle = Repeat(nSize, apszArguments[3], apszArguments[4]);
    } else if (sKind == "nest" && nArguments == 5) {
        sArticle = Nest(nSize, apszArguments[3], apszArguments[4]);
    } else {
        std::fputs("usage: make_article prose|outline BYTES\n"
                   "       make_article table ROWS\n"
                   "       make_article repeat BYTES START PART\n"
                   "       make_article nest DEPTH OPEN CLOSE\n",
                   stderr);
        return 2;
    }
    // A short write, as on a full disk, ends with 1, while wrong arguments end with 2.
    return std::fwrite(sArticle.data(), 1, sArticle.size(), stdout) == sArticle.size() ? 0 : 1;
}
