/*
 * Plays a short script of reader's actions on an open article. FuzzReaderActions splits the input
 * into the memory mode, the actions and the markup, and hands the actions one by one to a Reader.
 * The Reader decodes the two arguments into a point, a number and a word, then offers the action
 * to three switches, of which no two know the same letter; an unknown letter does nothing. Article
 * links that are followed come back through the frame's callback and navigate the same article.
 */
#include "fuzz/ReaderActions.h"

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/PrintLayout.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "fuzz/FuzzHost.h"
#include "support/TestArticle.h"

namespace {

// Together with the limit on pages, this bounds the work that a single input can cause.
constexpr size_t MAX_ACTIONS = 60;
constexpr size_t MAX_PAGES = 20;

/// Arguments count from '0', so that seeds can be typed; the lowest and highest bytes stand for the
/// ends of the range of numbers.
int32_t ToNumber(char cArgument) {
    if (cArgument == '\0' || cArgument == '\xFF')
        return cArgument == '\0' ? INT32_MIN : INT32_MAX;
    // Steps of 8 let one character reach across the view: '5' gives 40, and '/', just below '0',
    // gives -8. The cast keeps bytes above 127 positive, so 0xFE gives 1648.
    return (static_cast<uint8_t>(cArgument) - '0') * 8;
}

class Reader {
public:
    explicit Reader(TestArticle& _sArticle) : sArticle(_sArticle) {}

    // Stores the arguments before the switches read them. For "x15" the point is (8, 40) and the
    // choice 49, so the article scrolls by 40 in direction 49 % 4 = 1.
    void Act(char cAction, char cFirst, char cSecond) {
        sPoint = {ToNumber(cFirst), ToNumber(cSecond)};
        nChoice = static_cast<uint8_t>(cFirst);
        sWord = {cFirst, cSecond};
        MoveAbout(cAction);
        UseText(cAction);
        ChangeLayout(cAction);
    }

private:
    void MoveAbout(char cAction) {
        const auto eDirection = static_cast<ArtGlobal::Direction>(nChoice % 4);
        switch (cAction) {
        case 'l':
            return sArticle.LineScroll(eDirection);
        case 'x':
            return sArticle.PixelScroll(eDirection, sPoint.Y);
        case 'g':
            return sArticle.PageScroll(eDirection);
        case 's':
            return sArticle.ScrollTo(sPoint.Y, nChoice % 2 != 0);
        case 't':
            return sArticle.TrackScroll(sPoint.Y, nChoice % 2 != 0);
        case 'a':
            return Navigate("uid=1 anchor=" + sWord.substr(0, 1));
        case 'o':
            return Navigate("uid=1 start=" + std::to_string(sPoint.Y));
        case 'n':
            // The remainder reaches articles 1 and 2, the picture 3, and 0, under which the host
            // has added nothing.
            return Navigate("uid=" + std::to_string(nChoice % 4) + " queryinfo=[query=" + sWord[1] +
                            "]");
        case 'b':
            // Goes straight back to the place that the article has just described, so its own
            // commands are parsed too.
            return Navigate(sArticle.GetBookmark().GetCommand());
        case 'f':
            // A dot ends the word early: "a." searches for "a", and ".x" for an empty text.
            return static_cast<void>(sArticle.FindNext(sWord.substr(0, sWord.find('.'))));
        case 'q':
            return static_cast<void>(sArticle.ShowNextSearchHilite());
        case 'u':
            return static_cast<void>(sArticle.ShowNextUserHilite());
        default:
            return;
        }
    }

    void UseText(char cAction) {
        switch (cAction) {
        case 'd':
            return sArticle.ExtendSelection(sPoint);
        case 'e':
            return sArticle.EndSelection();
        case 'k':
            return sArticle.OnClick(sPoint);
        case 'w':
            return sArticle.OnWordDoubleClick(sPoint);
        case 'm':
            return sArticle.UpdateCursorAt(sPoint.X, sPoint.Y);
        case 'c':
            return static_cast<void>(sArticle.CopySelection(nChoice % 2 != 0));
        case 'j':
            return static_cast<void>(sArticle.CopyToOrviSearch());
        case 'h':
            return sArticle.AddUserHilite(nChoice % 2 != 0);
        case 'H':
            return nChoice % 2 != 0 ? sArticle.RemoveUserHilites() : sArticle.ClearAllUserHilites();
        default:
            return;
        }
    }

    void ChangeLayout(char cAction) {
        switch (cAction) {
        case 'p':
            return static_cast<void>(sArticle.PaintView());
        case 'i':
            return static_cast<void>(sArticle.Idle());
        case 'r':
            // The numbers may be negative or at the ends of the 32-bit range, which a 16-bit size
            // cannot hold.
            return sArticle.Resize({Saturate<uint16_t>(sPoint.X), Saturate<uint16_t>(sPoint.Y)});
        case 'z':
            return sArticle.SetFontSize(static_cast<ZArticleFont::FontSizes>(nChoice % 3));
        case 'R':
            return sArticle.Rebuild();
        case 'P':
            return Print();
        default:
            return;
        }
    }

    void Navigate(const std::string& sCommand) { sArticle.Navigate(ZCmdLine(sCommand)); }

    void Print() {
        // The paper is 900 by 600, and the same figures return below as the page height and, less
        // one, as the right edge.
        TestViewport sPrinter(*sArticle.GetStyleSheet(), {900, 600});
        sPrinter.MakePrinter(3);
        PrintLayout sLayout(sArticle, sPrinter);
        ArticleCell& sRoot = sLayout.LayOut();
        int32_t lTop = 0;
        // The limit on pages ends the loop for articles that are very long, and cmp_less compares
        // correctly even if the two types differ in sign.
        for (size_t nPage = 0; nPage < MAX_PAGES && std::cmp_less(lTop, sRoot.GetContentHeight());
             ++nPage) {
            const int32_t lBottom = sRoot.FindPageBreak(lTop, 600);
            // Shifting the article up by lTop brings this page's slice to the top of the paper.
            sRoot.DisplayClipped({0, -lTop}, {0, lTop, 899, lBottom});
            // The bottom belongs to the page it ends, so a break at 599 starts the next page at
            // 600.
            lTop = lBottom + 1;
        }
    }

    TestArticle& sArticle;
    // The arguments of the action, in each of the ways in which they can be read.
    _POINT sPoint;
    uint32_t nChoice = 0;
    std::string sWord;
};

} // namespace

void FuzzReaderActions(std::string_view sInput) {
    const size_t nLineEnd = sInput.find('\n');
    // Without a line end there is no markup, and an empty first line lacks the character for the
    // memory mode.
    if (nLineEnd == std::string_view::npos || nLineEnd == 0)
        return;

    // The lowest bit decides: '1' simulates low memory, '0' does not.
    FuzzHost& sHost = FuzzHost::Reset(sInput[0] % 2 != 0);
    sHost.SetArticle(sInput.substr(nLineEnd + 1));
    TestArticle sArticle(ZCmdLine("article uid=1"));
    sArticle.Attach({320, 120});
    sArticle.GetSurface().nTicksPerReading = 1;
    // As a real host does, this one follows a link before the click has returned.
    sHost.sFrame.sOnCommand = [&](const std::string& sCommand) {
        // Commands of other kinds are not followed.
        if (sCommand.starts_with("article uid="))
            sArticle.Navigate(ZCmdLine(sCommand));
    };

    Reader sReader(sArticle);
    // Takes at most 180 bytes, which is 60 actions. One or two bytes left over at the end make no
    // action and are ignored.
    std::string_view sActions = sInput.substr(1, std::min(nLineEnd - 1, 3 * MAX_ACTIONS));
    for (; sActions.size() >= 3; sActions.remove_prefix(3))
        sReader.Act(sActions[0], sActions[1], sActions[2]);
    // Draws whatever state the last action has left, since few actions paint by themselves.
    sArticle.PaintView();
}
