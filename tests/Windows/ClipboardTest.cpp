/*
 * Checks what a copy from the article window leaves on the clipboard, as plain text and as rich
 * text, and what the user is told when the clipboard cannot be opened. A TestHost shows a short
 * article, a drag selects part of it, and the keyboard or a direct call copies it; the clipboard
 * is then opened afresh and its text compared. The clipboard is shared by the whole session, so
 * each reader has to close it before the next copy.
 */
#include "Windows/Clipboard/OpenedClipboard.h"
#include "Windows/support/TestHost.h"

#include <gtest/gtest.h>

#include <richedit.h>

namespace {

const std::string RULE = "\r\n\r\n" + std::string(57, '-') + "\r\n";
const std::string RTF_HEADER = R"({\rtf1\ansi \deff0\deflang1024\pard\plain \fs20\lang1033 )";
constexpr const char* ALWAYS_WITH_COPYRIGHT = "[Article]\nMinCharsForCopyright=0\n";
constexpr const char* NEVER_WITH_COPYRIGHT = "[Article]\nMinCharsForCopyright=1000000\n";

std::string ReadClipboard(HWND hWindow, UINT nFormat = CF_TEXT) {
    const OpenedClipboard sClipboard(hWindow);
    const HANDLE hData = GetClipboardData(nFormat);
    // A format that is not on the clipboard reads as an empty string.
    if (!hData)
        return {};
    const std::string_view sBlock(static_cast<const char*>(GlobalLock(hData)), GlobalSize(hData));
    // A reader of rich text takes the whole block, so nothing may follow the one closing zero.
    EXPECT_EQ(sBlock.find('\0'), sBlock.size() - 1) << nFormat;
    std::string sText(sBlock.substr(0, sBlock.find('\0')));
    GlobalUnlock(hData);
    return sText;
}

std::string ReadRtf(HWND hWindow) {
    return ReadClipboard(hWindow, RegisterClipboardFormatA("Rich Text Format"));
}

/// Selects from the first character to the one given, and copies by the keyboard.
void CopyUpTo(TestHost& sHost, int nColumn, int nRow = 0) {
    sHost.Drag(sHost.At(0, 0), sHost.At(nColumn, nRow));
    sHost.PressKeys({VK_CONTROL, 'C'});
}

/// The system's rich-edit control, into which the clipboard has been pasted.
class PastedRichText : public CWnd {
public:
    PastedRichText() {
        // Loading the library registers the window class, so it has to come before Create.
        LoadLibraryA("riched20.dll");
        Create(RICHEDIT_CLASSA, "", WS_POPUP | ES_MULTILINE, {0, 0, 400, 300}, nullptr);
        Send(EM_PASTESPECIAL, RegisterClipboardFormatA("Rich Text Format"));
    }

    /// "b", "i", both or nothing, and then the size in points, of a word on the first line.
    [[nodiscard]] std::string DescribeWord(const std::string& sWord) const {
        const size_t nStart = GetText(*this).find(sWord);
        // Positions in the text and in the control agree on the first line alone, as the control
        // counts a paragraph break as one character and the text holds two.
        Send(EM_SETSEL, nStart, static_cast<LPARAM>(nStart + sWord.size()));
        CHARFORMATA sFormat{};
        sFormat.cbSize = sizeof sFormat;
        Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&sFormat));
        // The height comes in twips, 20 to the point, so 220 reads as "11".
        return std::string(sFormat.dwEffects & CFE_BOLD ? "b" : "") +
               (sFormat.dwEffects & CFE_ITALIC ? "i" : "") + std::to_string(sFormat.yHeight / 20);
    }
};

} // namespace

TEST(Clipboard, ASelectionIsReadBackAsTextAndAsRichText) {
    TestHost sHost({.sProfile = ALWAYS_WITH_COPYRIGHT});
    // Braces and backslashes have a meaning in rich text, so they come back unchanged only if the
    // copy escapes them, here and in the article.
    sHost.sFrame.sCopyright = R"({c} A\B)" + std::string(2000, '!');
    sHost.Open(R"(plain <B>bold <I>both</I></B> <I>slant</I> a\b{c}d<P>next one)");
    // The drag ends at column 2 of its row, yet the copy must hold "next" whole.
    CopyUpTo(sHost, 2, 2);

    const std::string sWords = "plain bold both slant a\\b{c}d \r\nnext";
    EXPECT_EQ(ReadClipboard(sHost), sWords + RULE + sHost.sFrame.sCopyright);

    const PastedRichText sPasted;
    EXPECT_TRUE(GetText(sPasted).starts_with(sWords + "\r\n\r\n" + sHost.sFrame.sCopyright))
        << GetText(sPasted);
    EXPECT_EQ(sPasted.DescribeWord("plain"), "11");
    EXPECT_EQ(sPasted.DescribeWord("bold"), "b11");
    EXPECT_EQ(sPasted.DescribeWord("both"), "bi11");
    EXPECT_EQ(sPasted.DescribeWord("slant"), "i11");
}

// Font size counts in half-points, so \fs22 is 11 points. Of two blanks after a control word the
// first ends the word and the second belongs to the text. Underlining leaves no trace in the runs.
TEST(Clipboard, RichTextTellsOnlyWhatChanges) {
    const struct {
        const char* pszMarkup;
        const char* pszRuns;
    } asCases[] = {
        {"<B>one two</B> <U>end</U>", R"(\b \fs22 one two\b0  end)"},
        {"a<SUB>1</SUB><SUP>2</SUP> end", R"(\fs22 a\dn4 1\dn0 \up4 2\up0  end)"},
        {"a<SUP>1</SUP><SUB>2</SUB> end", R"(\fs22 a\up4 1\up0 \dn4 2\dn0  end)"},
    };
    for (const auto& sCase : asCases) {
        TestHost sHost({.sProfile = NEVER_WITH_COPYRIGHT});
        sHost.Open(sCase.pszMarkup);
        CopyUpTo(sHost, 30);
        EXPECT_EQ(ReadRtf(sHost), RTF_HEADER + sCase.pszRuns + "}");
    }
}

TEST(Clipboard, AHostWithoutACopyrightTextGetsTheRuleAlone) {
    struct : TestFrame {
        const char* getCopyright() override { return nullptr; }
    } sSilentFrame;
    TestHost sHost({.sProfile = ALWAYS_WITH_COPYRIGHT});
    sHost.Open("one two");

    // The silent frame stands in during the copy alone, and the host's own is put back before the
    // result is read.
    setAppFrameAPI(&sSilentFrame);
    CopyUpTo(sHost, 1);
    setAppFrameAPI(&sHost.sFrame);
    EXPECT_EQ(ReadClipboard(sHost), "one" + RULE);
}

TEST(Clipboard, EachCellOfATableIsFollowedByATab) {
    TestHost sHost;
    sHost.Open("<TABLE><TR><TD>aaaa<TD>bbbb<TR><TD>cccc<TD>dddd</TABLE>");
    sHost.Drag(sHost.At(2, 1), sHost.At(10, 3));
    sHost->CmCopy();
    // The break after the last row comes before the rule's own two, so three follow the final tab.
    EXPECT_EQ(ReadClipboard(sHost),
              "aaaa\tbbbb\t\r\ncccc\tdddd\t\r\n" + RULE + sHost.sFrame.sCopyright);
}

TEST(Clipboard, AWordOfAnyLengthIsCopiedWhole) {
    // A copy starts with a block of 10000 bytes, which these fill once, twice and many times.
    TestHost sHost({.sProfile = NEVER_WITH_COPYRIGHT});
    for (const int nLength : {10'000, 20'000, 70'000}) {
        const std::string sWord(nLength, 'w');
        sHost.Open(sWord, nLength);
        CopyUpTo(sHost, 5);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing up to 70,000 characters.
        EXPECT_TRUE(ReadClipboard(sHost) == sWord) << nLength;
    }
}

TEST(Clipboard, CharactersKeepTheirRangeWhenNoFaceIsInstalled) {
    const auto CopyWithFaces = [](const std::string& sFace) {
        TestHost sHost({.sProfile = NEVER_WITH_COPYRIGHT});
        // Both ranges name the same face, so the two runs differ only in whether it is installed.
        sHost.sProfile.Write("brimlows.sty", "[TypeFace]\nText\n0-255=" + sFace + "\n256-511=" +
                                                 sFace + "\n[Style]\nNORMAL=Text 11\n");
        sHost.Open("a &alpha; a");
        CopyUpTo(sHost, 30);
        return ReadClipboard(sHost);
    };
    const std::string sExpected = CopyWithFaces("Arial");
    // If alpha were copied as a plain "a" even with Arial, the comparison below would prove
    // nothing.
    EXPECT_NE(sExpected, "a a a");
    EXPECT_EQ(CopyWithFaces("No Such Face"), sExpected);
}

TEST(Clipboard, ACopyThatFailsIsReportedAndNothingIsPasted) {
    TestHost sHost;
    sHost.Open("one two");
    sHost.Drag(sHost.At(0, 0), sHost.At(5, 0));
    {
        // Holding the clipboard open makes the copy's own attempt fail; the block ends before the
        // second copy, which then finds it free.
        const OpenedClipboard sInUseElsewhere(sHost);
        sHost->CopyToNotebook();
    }
    ASSERT_FALSE(sHost.asBoxes.empty());
    EXPECT_EQ(sHost.asBoxes[0].sCaption, "Article Viewer");
    EXPECT_EQ(sHost.asBoxes[0].sText, "Attempt to open clipboard failed.");
    // A paste sent after a failed copy would insert whatever the clipboard held before.
    EXPECT_TRUE(sHost.sFrame.asCommands.empty());

    sHost->CopyToNotebook();
    EXPECT_EQ(sHost.sFrame.asCommands, std::vector<std::string>{"!WordProcessorPaste"});
}
