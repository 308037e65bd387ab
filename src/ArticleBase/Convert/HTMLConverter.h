#pragma once

#include "ArticleBase/Convert/ConverterArticle.h"
#include "ArticleBase/Convert/TextLook.h"
#include "ArticleBase/Convert/UserHiliteCursor.h"
#include "ArticleBase/Display/ComplexString.h"
#include "ArticleBase/Display/TOCFormat.h"
#include "ArticleBase/Foundation/RawText.h"
#include "ArticleBase/Layout/ConverterBase.h"
#include "ArticleBase/Markup/AvTag.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ATag;
class BodyTag;
class IMGTag;
struct TextOrTag;

/// Turns the runs and tags of a parser into display items and formats, one for each pull.
///
/// Every character that is shown is appended to the converter's text buffer, and text items name
/// stretches of it. Stored highlights are offsets into that buffer, so what a given markup appends
/// must never change.
///
/// Several converters may read one parser in turn; each remembers its own position. A conversion
/// ends with the input, at the end tag of HTML, or at the stop anchor.
class HTMLConverter final : public ConverterBase {
public:
    /// Elements that need a converter of their own are ignored past this depth.
    static constexpr uint32_t MAX_NESTING_DEPTH = 64;
    static constexpr uint32_t DEFAULT_BUFFER_SIZE = 1000;

    /// Starts where the parser stands. The size is only the text buffer's first capacity; 0 asks
    /// for the default.
    HTMLConverter(ConverterArticle& _sArticle, std::shared_ptr<HTMLParser> _psParser,
                  uint32_t _nBufferSize = 0);
    /// Reads a copy of the markup with a parser of its own.
    HTMLConverter(ConverterArticle& _sArticle, std::string_view _sMarkup,
                  uint32_t _nBufferSize = 0);
    /// Converts the content of the element that the parent has just met, into the parent's text
    /// buffer, up to the tag that closes it. It has no stop anchor, link or highlights.
    HTMLConverter(HTMLConverter& _sParent, const AvTag& _sStartTag);

    /// The conversion ends before the A tag of that name, which stays the parser's next item.
    void SetStopAnchor(std::string sName) { sStopAnchor = std::move(sName); }
    /// False, with nothing changed, when the active style group has no such style.
    bool SetStyle(const std::string& sName) { return sLook.SetStyle(sName); }
    void SetBold() { sLook.SetModifier(ModifierSet::BOLD, true); }

    [[nodiscard]] ConvertedItem GetNext() override;
    [[nodiscard]] ArtPtr<LongStringItem> GetLongString(uint32_t nWidth) override;
    [[nodiscard]] bool IsDone() const override { return bDone; }
    void SetWidth(uint32_t nWidth) override { nTableWidth = nWidth; }
    [[nodiscard]] Buffer* GetTextBuffer() override { return &sBuffer; }
    [[nodiscard]] uint32_t GetSourceSize() const override { return nSourceSize; }
    void SetUserHiliteList(const HiliteRangeList& sRanges) override;
    void SetParserStrings(const std::string& sDbInfo, const std::string& sQuery) override;
    [[nodiscard]] HTMLParser* GetParser() override { return psParser.get(); }
    [[nodiscard]] const InjectedLinkList* GetInjectedLinks() override;
    [[nodiscard]] ArtPtr<DisplayableItem> MakeLinkItem(const std::string& sCommand,
                                                       const std::string& sText) override;
    [[nodiscard]] ArtPtr<Image> MakeThumbnailImage(const std::string& sCommand,
                                                   const std::string& sThumb) override;
    [[nodiscard]] ArtPtr<Bullet> MakeTextBullet(std::string_view sText) override;
    [[nodiscard]] ArtPtr<Bullet> MakeBullet(ArtGlobal::BulletType eType) override;
    [[nodiscard]] std::optional<MarkerLook> GetTextBulletLook() override;
    [[nodiscard]] std::optional<MarkerLook> GetBulletLook(ArtGlobal::BulletType eType) override;

private:
    static ConvertedItem Yield(ArtPtr<DisplayableItem> psItem) {
        return {std::move(psItem), nullptr};
    }
    static ConvertedItem Yield(ArtPtr<FormatItem> psFormat) {
        return {nullptr, std::move(psFormat)};
    }

    /// Whether this is the nested converter of such an element.
    [[nodiscard]] bool IsInside(AvTag::Kind eKind) const {
        return psOpenTag && psOpenTag->GetKind() == eKind;
    }

    // HTMLConverter.cpp
    [[nodiscard]] ConvertedItem ConvertNextOfParser();
    [[nodiscard]] bool IsEndOfConversion(const AvTag& sTag) const;
    void EndConversionAt(const AvTag& sTag);

    // ConverterText.cpp
    [[nodiscard]] ArtPtr<DisplayableItem> ConvertText();
    [[nodiscard]] ArtPtr<DisplayableItem> ConvertNamedChar(const TextOrTag& sEntity);
    [[nodiscard]] ArtPtr<StringItem> MakeTextItem(ItemType eType, std::string_view sChars,
                                                  FontID nFontID, uint8_t nFlags);
    void AddToOpenWord(ArtPtr<StringItem> psPart);
    [[nodiscard]] bool HasOpenWord() const { return psOpenWord || psOpenComposite; }
    [[nodiscard]] ArtPtr<DisplayableItem> FlushComplexString();
    [[nodiscard]] ArtPtr<DisplayableItem> ApplyUserHilite(ArtPtr<TextItem> psItem);
    void AdvanceInRun(size_t nChars);
    CharRange AppendText(std::string_view sChars);

    // ConverterLongString.cpp
    [[nodiscard]] size_t CountCharsThatFit(const RawText& sText, uint32_t nWidth);

    // ConverterTags.cpp
    [[nodiscard]] ConvertedItem ConvertTag(const AvTag& sTag);
    [[nodiscard]] ConvertedItem ConvertStartTag(const AvTag& sTag);
    [[nodiscard]] ConvertedItem ConvertEndTag(const AvTag& sTag);
    void ConvertBody(const BodyTag& sTag);
    [[nodiscard]] ArtPtr<DisplayableItem> ConvertImage(const IMGTag& sTag) const;

    // ConverterLinks.cpp
    [[nodiscard]] ArtPtr<FormatItem> ConvertAnchor(const ATag& sTag);
    void BeginLink(LinkHandle sNewLink);
    void EndLink();

    // ConverterElements.cpp
    [[nodiscard]] ArtPtr<DisplayableItem> ConvertElement(const AvTag& sStartTag);
    [[nodiscard]] ArtPtr<DisplayableItem> ConvertReference(const AvTag& sStartTag);
    [[nodiscard]] ArtPtr<DisplayableItem> ConvertTitle(const AvTag& sStartTag);
    void SkipScript(const AvTag& sStartTag);

    ConverterArticle& sArticle;
    Viewport* psViewport;
    std::shared_ptr<HTMLParser> psParser;
    int32_t nSavedItemIndex;
    std::string sStopAnchor;
    /// The start tag of the element that a nested converter stands for.
    const AvTag* psOpenTag = nullptr;
    uint32_t nNestingDepth = 0;
    bool bDone = false;

    Buffer sBuffer;
    /// The run being converted, with its cursor on the next character.
    std::optional<RawText> sRun;
    /// No long string is cut before the run's cursor has reached this search hit.
    uint32_t nLongStringBarrier = 0;
    /// A word that the next run or entity may carry on. Most never get a second part, so the
    /// composite is made only when one comes.
    ArtPtr<StringItem> psOpenWord;
    ArtPtr<ComplexString> psOpenComposite;

    TextLook sLook;
    LinkHandle sLink;
    bool bUnderlineHotText;
    UserHiliteCursor sUserHilites;
    ArtPtr<TOCFormat> psOutline;
    uint32_t nTableWidth = 0;
    uint32_t nSourceSize = 0;
};
