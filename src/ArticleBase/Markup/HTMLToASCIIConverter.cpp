#include "ArticleBase/Markup/HTMLToASCIIConverter.h"

#include "ArticleBase/Markup/HTMLParser.h"
#include "ArticleBase/Markup/ListTags.h"
#include "ArticleBase/Markup/NamedCharTag.h"
#include "ArticleBase/Markup/PlainText.h"
#include "ArticleBase/Style/NamedCharTable.h"
#include "Platform/Guarded.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view LINE_BREAK = "\r\n";
constexpr std::string_view PARAGRAPH_BREAK = "\r\n\r\n";

/// The lists that are open, each with its own kind and count. An end closes the innermost open
/// list of its own kind, and leaves the others as they are; one with none of its kind open does
/// nothing. Every change takes constant time, however deep the lists nest.
class OpenLists {
public:
    /// A bulleted list ignores nStart.
    void Open(bool bOrdered, int32_t nStart) {
        if (bOrdered)
            asNumbered.push_back({.nOpened = nOpened++, .nNext = nStart});
        else
            anBulleted.push_back(nOpened++);
    }

    void Close(bool bOrdered) {
        if (bOrdered && !asNumbered.empty())
            asNumbered.pop_back();
        else if (!bOrdered && !anBulleted.empty())
            anBulleted.pop_back();
    }

    [[nodiscard]] bool IsEmpty() const { return asNumbered.empty() && anBulleted.empty(); }

    /// Whether the list opened last of those still open is numbered.
    [[nodiscard]] bool IsInnermostNumbered() const {
        return !asNumbered.empty() &&
               (anBulleted.empty() || asNumbered.back().nOpened > anBulleted.back());
    }

    /// The number of the next item of the innermost numbered list, which it then counts.
    int64_t TakeNumber() { return asNumbered.back().nNext++; }

private:
    struct Numbered {
        uint64_t nOpened;
        int64_t nNext;
    };

    /// Each list's place in the order of opening, which tells which one is innermost.
    uint64_t nOpened = 0;
    std::vector<Numbered> asNumbered;
    std::vector<uint64_t> anBulleted;
};

/// Lays the items of an article out as lines of text.
class AsciiWriter {
public:
    void AddRun(std::string_view sRun) {
        if (bInTitle || sRun.empty())
            return;
        KeepApartFromEdge(sRun.front());
        AppendCollapsingBlanks(sResult, sRun, EndsInBlank());
    }

    void AddTag(const AvTag& sTag) {
        switch (sTag.GetKind()) {
        case AvTag::NAMED_CHAR:
            if (!bInTitle)
                AddText(sTag.As<NamedCharTag>().SpellInAscii(sCharMaps));
            break;
        case AvTag::TITLE:
            bInTitle = sTag.IsStartTag();
            break;
        case AvTag::OL:
            if (sTag.IsStartTag())
                sLists.Open(true, sTag.As<OLTag>().GetStart());
            else
                sLists.Close(true);
            nEdge = sResult.size();
            break;
        case AvTag::UL:
            if (sTag.IsStartTag())
                sLists.Open(false, 0);
            else
                sLists.Close(false);
            nEdge = sResult.size();
            break;
        case AvTag::LI:
            if (sTag.IsStartTag())
                AddListItem(sTag.As<LITag>());
            break;
        case AvTag::BR:
            sResult += LINE_BREAK;
            break;
        case AvTag::P:
        case AvTag::HEADING:
            sResult += PARAGRAPH_BREAK;
            break;
        case AvTag::TABLE:
        case AvTag::TR:
        case AvTag::TD:
        case AvTag::HR:
        case AvTag::BLOCKQUOTE:
        case AvTag::CENTER:
            nEdge = sResult.size();
            break;
        default:
            break;
        }
    }

    [[nodiscard]] std::string TakeResult() { return std::move(sResult); }

private:
    [[nodiscard]] bool EndsInBlank() const {
        return sResult.ends_with(' ') || sResult.ends_with('\r') || sResult.ends_with('\n');
    }

    void AddText(const std::string& sText) {
        if (sText.empty())
            return;
        KeepApartFromEdge(sText.front());
        sResult += sText;
    }

    /// What the layout sets apart, a list's start or end, an item outside any list, a table, a row,
    /// a cell, a rule, a quote or a centred block, parts the words on either side as a break does.
    /// Where the text already parts them there, it is left as it is.
    void KeepApartFromEdge(char cNext) {
        if (sResult.size() == nEdge && cNext != ' ' && !sResult.empty() && !EndsInBlank())
            sResult += LINE_BREAK;
    }

    /// An item outside any list has no marker, but starts on a line of its own all the same.
    void AddListItem(const LITag& sTag) {
        if (sLists.IsEmpty()) {
            nEdge = sResult.size();
            return;
        }
        const bool bNumbered = sLists.IsInnermostNumbered();
        if (!sResult.ends_with('\n'))
            sResult += bNumbered ? PARAGRAPH_BREAK : LINE_BREAK;
        sResult += bNumbered ? std::to_string(sLists.TakeNumber()) + '.'
                             : SpellBullet(sTag.GetBulletType());
        sResult += ' ';
    }

    [[nodiscard]] std::string SpellBullet(ArtGlobal::BulletType eType) const {
        const bool bHasCharacter = eType == ArtGlobal::LIST_DISC || eType == ArtGlobal::LIST_CIRCLE;
        const uint16_t nCode = bHasCharacter ? sCharMaps.NameToCode(GetBulletCharName(eType)) : 0;
        return nCode != 0 ? sCharMaps.CodeToAscii(nCode) : "*";
    }

    const NamedCharTable& sCharMaps = NamedCharTable::GetInstance();
    std::string sResult;
    bool bInTitle = false;
    OpenLists sLists;
    /// The length of the result where the last of the blocks that part words started or ended.
    size_t nEdge = std::string::npos;
};

} // namespace

HTMLToASCIIConverter& HTMLToASCIIConverter::operator=(const HTMLToASCIIConverter&) = default;

std::string HTMLToASCIIConverter::Convert(const char* pacText, unsigned long nLength) {
    return Platform::Guarded(std::string(), [&] {
        HTMLParser sParser(ViewOfMarkup(pacText, nLength), NamedCharTable::GetInstance());
        return Convert(sParser);
    });
}

std::string HTMLToASCIIConverter::Convert(const std::string& sMarkup) {
    return Convert(sMarkup.c_str(), static_cast<unsigned long>(sMarkup.size()));
}

std::string HTMLToASCIIConverter::GetAndConvert(const std::string& sCommand) {
    return Platform::Guarded(std::string(), [&] {
        const std::unique_ptr<HTMLParser> psParser = OpenStoredArticle(sCommand);
        return psParser ? Convert(*psParser) : std::string();
    });
}

std::string HTMLToASCIIConverter::Convert(HTMLParser& sParser) {
    AsciiWriter sWriter;
    while (const std::optional<TextOrTag> sItem = sParser.GetNextItem()) {
        if (sItem->IsRawText())
            sWriter.AddRun(sItem->sText.GetText());
        else
            sWriter.AddTag(*sItem->psTag);
    }
    return sWriter.TakeResult();
}
