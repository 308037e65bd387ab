#include "ArticleBase/Markup/HTMLToASCIIConverter.h"

#include "ArticleBase/Markup/HTMLParser.h"
#include "ArticleBase/Markup/ListTags.h"
#include "ArticleBase/Markup/NamedCharTag.h"
#include "ArticleBase/Markup/PlainText.h"
#include "ArticleBase/Style/NamedCharTable.h"
#include "Platform/Guarded.h"

namespace {

constexpr std::string_view LINE_BREAK = "\r\n";
constexpr std::string_view PARAGRAPH_BREAK = "\r\n\r\n";

/// Lays the items of an article out as lines of text.
class AsciiWriter {
public:
    void AddRun(std::string_view sRun) {
        const bool bAfterBlank =
            sResult.ends_with(' ') || sResult.ends_with('\r') || sResult.ends_with('\n');
        if (!bInTitle)
            AppendCollapsingBlanks(sResult, sRun, bAfterBlank);
    }

    void AddTag(const AvTag& sTag) {
        switch (sTag.GetKind()) {
        case AvTag::NAMED_CHAR:
            if (!bInTitle)
                sResult += sTag.As<NamedCharTag>().SpellInAscii(sCharMaps);
            break;
        case AvTag::TITLE:
            bInTitle = sTag.IsStartTag();
            break;
        case AvTag::OL:
            bNumbering = sTag.IsStartTag();
            nItemNumber = 0;
            break;
        case AvTag::UL:
            bBullets = sTag.IsStartTag();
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
        default:
            break;
        }
    }

    [[nodiscard]] std::string TakeResult() { return std::move(sResult); }

private:
    void AddListItem(const LITag& sTag) {
        if (!bNumbering && !bBullets)
            return;
        if (!sResult.ends_with('\n'))
            sResult += bNumbering ? PARAGRAPH_BREAK : LINE_BREAK;
        sResult +=
            bNumbering ? std::to_string(++nItemNumber) + '.' : SpellBullet(sTag.GetBulletType());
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
    bool bNumbering = false;
    bool bBullets = false;
    uint32_t nItemNumber = 0;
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
