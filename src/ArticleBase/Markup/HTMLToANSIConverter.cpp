/*
 * Turns markup into running text by pulling items from an HTMLParser until it has no more or the
 * length limit is met. Both Convert overloads and GetAndConvert end in ReadRunningText and differ
 * only in where the parser comes from. Each runs inside Platform::Guarded with an empty string as
 * the fallback.
 */
#include "ArticleBase/Markup/HTMLToANSIConverter.h"

#include "ArticleBase/Markup/HTMLParser.h"
#include "ArticleBase/Markup/NamedCharTag.h"
#include "ArticleBase/Markup/PlainText.h"
#include "ArticleBase/Style/NamedCharTable.h"
#include "Platform/Guarded.h"

namespace {

std::string ReadRunningText(HTMLParser& sParser, size_t nMaxLength = std::string::npos) {
    std::string sResult;
    // The limit is tested before an item is taken, so a limit of 0 reads nothing, and with a limit
    // of 5 the run "Hello world" is still added whole.
    while (sResult.size() < nMaxLength) {
        const std::optional<TextOrTag> sItem = sParser.GetNextItem();
        if (!sItem)
            break;
        // The start of the result counts as a blank, so leading blanks are dropped. Looking at the
        // result's last character also joins blanks across a dropped tag: "a ", a tag and " b"
        // give "a b".
        if (sItem->IsRawText())
            AppendCollapsingBlanks(sResult, sItem->sText.GetText(),
                                   sResult.empty() || sResult.back() == ' ');
        else if (sItem->psTag->GetKind() == AvTag::NAMED_CHAR)
            sResult += sItem->psTag->As<NamedCharTag>().SpellInAnsi(NamedCharTable::GetInstance());
    }
    return sResult;
}

} // namespace

HTMLToANSIConverter& HTMLToANSIConverter::operator=(const HTMLToANSIConverter&) = default;

std::string HTMLToANSIConverter::Convert(const char* pacText, unsigned long nLength) {
    return Platform::Guarded(std::string(), [&] {
        HTMLParser sParser(ViewOfMarkup(pacText, nLength), NamedCharTable::GetInstance());
        return ReadRunningText(sParser);
    });
}

std::string HTMLToANSIConverter::Convert(const std::string& sMarkup) {
    return Convert(sMarkup.c_str(), static_cast<unsigned long>(sMarkup.size()));
}

std::string HTMLToANSIConverter::GetAndConvert(const std::string& sCommand,
                                               unsigned long nMaxLength) {
    return Platform::Guarded(std::string(), [&] {
        const std::unique_ptr<HTMLParser> psParser = OpenStoredArticle(sCommand);
        return psParser ? ReadRunningText(*psParser, nMaxLength) : std::string();
    });
}
