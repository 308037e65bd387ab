#pragma once

#include "ArticleBase/Display/DisplayableItem.h"
#include "ArticleBase/Display/FormatItems.h"
#include "ArticleBase/Display/Image.h"
#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Layout/HiliteRange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Buffer;
class HTMLParser;
class InjectedLinkList;
class Viewport;

/// What one pull on a converter yields: a display item or a format, or neither at the end.
struct ConvertedItem {
    ArtPtr<DisplayableItem> psItem;
    ArtPtr<FormatItem> psFormat;

    explicit operator bool() const { return psItem || psFormat; }
};

/// The stream of display items and formats from which a cell is laid out.
class ConverterBase {
public:
    ConverterBase() = default;
    ConverterBase(const ConverterBase&) = delete;
    ConverterBase& operator=(const ConverterBase&) = delete;
    virtual ~ConverterBase() = default;

    [[nodiscard]] virtual ConvertedItem GetNext() = 0;

    /// As many of the next whole words as fit the width, in one item. On null the caller goes on
    /// with GetNext.
    [[nodiscard]] virtual ArtPtr<LongStringItem> GetLongString(uint32_t /*nWidth*/) { return {}; }

    [[nodiscard]] virtual bool IsDone() const = 0;

    /// The width that tables may take.
    virtual void SetWidth(uint32_t /*nWidth*/) {}

    /// The characters of every text item made so far.
    [[nodiscard]] virtual Buffer* GetTextBuffer() { return nullptr; }

    /// The size of the markup in bytes, once its closing HTML tag has been read.
    [[nodiscard]] virtual uint32_t GetSourceSize() const { return 0; }

    /// The highlights to give to the text items that are still to be made.
    virtual void SetUserHiliteList(const HiliteRangeList& /*sRanges*/) {}

    /// The query whose hits are to be marked in the text.
    virtual void SetParserStrings(const std::string& /*sDbInfo*/, const std::string& /*sQuery*/) {}

    [[nodiscard]] virtual HTMLParser* GetParser() { return nullptr; }

    /// The links that the article wants shown at its labels; null when there are none.
    [[nodiscard]] virtual const InjectedLinkList* GetInjectedLinks() { return nullptr; }

    /// A block that shows an icon and the markup sText, and runs sCommand when followed.
    [[nodiscard]] virtual ArtPtr<DisplayableItem> MakeLinkItem(const std::string& /*sCommand*/,
                                                               const std::string& /*sText*/) {
        return {};
    }

    /// The picture that sThumb, an image tag without its angle brackets, describes. It runs
    /// sCommand when followed. Null when the tag gives no picture.
    [[nodiscard]] virtual ArtPtr<Image> MakeThumbnailImage(const std::string& /*sCommand*/,
                                                           const std::string& /*sThumb*/) {
        return {};
    }

    /// List markers in the current look. Their characters are appended to the text buffer; a
    /// converter without one answers null.
    [[nodiscard]] virtual ArtPtr<Bullet> MakeTextBullet(std::string_view /*sText*/) { return {}; }
    [[nodiscard]] virtual ArtPtr<Bullet> MakeBullet(ArtGlobal::BulletType /*eType*/) { return {}; }

    /// How a marker of the current look is drawn: in which font, and for a bullet with which
    /// character. It serves a marker whose characters the layout keeps apart from the text; a
    /// converter without a text buffer answers none.
    struct MarkerLook {
        DisplayInfo sInfo;
        char cBullet = 0;
    };
    [[nodiscard]] virtual std::optional<MarkerLook> GetTextBulletLook() { return std::nullopt; }
    [[nodiscard]] virtual std::optional<MarkerLook> GetBulletLook(ArtGlobal::BulletType /*eType*/) {
        return std::nullopt;
    }

    /// The look of the blank line between paragraphs.
    [[nodiscard]] virtual DisplayInfo GetBlankDisplayInfo(Viewport* /*psViewport*/) {
        return sBlankDisplayInfo;
    }

protected:
    DisplayInfo sBlankDisplayInfo;
};
