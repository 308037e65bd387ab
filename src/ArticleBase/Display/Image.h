#pragma once

#include "ArticleBase/Display/GraphicItem.h"

#include <memory>
#include <optional>

class Zdib;

/// The room around a picture, in pixels on each side.
struct ImageSpacing {
    int32_t nHSpace = 0;
    int32_t nVSpace = 0;
    int32_t nBorder = 0;
};

/// A picture that is read only when something needs it. An image whose size is known beforehand is
/// laid out without its picture, shows a frame in its place, and loads it in an idle step.
class Image : public GraphicItem {
public:
    ~Image() override;

    void Display(const _POINT& sAt) override;
    /// Includes spacing and border.
    [[nodiscard]] ItemSize GetSize() const final;
    [[nodiscard]] ItemType GetType() const final { return ItemType::IMAGE; }
    [[nodiscard]] Align GetAlignment() const final { return eAlignment; }
    bool DoIdleWork(bool& bMore) override;

    /// The picture, read now if need be. Null when it can't be had.
    Zdib* LoadPicture() const;
    /// Null until the picture is loaded.
    [[nodiscard]] Zdib* GetPicture() const { return psPicture.get(); }
    void ReleasePicture();

    void SetAlignment(Align eNewAlignment) { eAlignment = eNewAlignment; }
    /// Never negative.
    [[nodiscard]] int32_t GetHSpace() const { return sSpacing.nHSpace; }
    [[nodiscard]] int32_t GetVSpace() const { return sSpacing.nVSpace; }
    [[nodiscard]] int32_t GetBorder() const { return sSpacing.nBorder; }
    /// A size that is already known follows the new spacing.
    void SetHSpace(int32_t nHSpace);

    /// The room that a picture of this size takes with the image's spacing and border.
    [[nodiscard]] ItemSize GetOuterSize(ItemSize sPictureSize) const;
    /// Where the picture goes when the image is drawn at sAt.
    [[nodiscard]] _POINT GetPictureOrigin(const _POINT& sAt) const;

protected:
    /// What came of an attempt to read the picture.
    struct LoadResult {
        std::unique_ptr<Zdib> psPicture;
        bool bMayRetry = false; ///< A later attempt could succeed where this one did not.
    };

    Image(Align _eAlignment, const ImageSpacing& _sSpacing, Viewport* _psViewport);

    [[nodiscard]] virtual LoadResult ReadPicture() const = 0;
    [[nodiscard]] virtual ItemSize Measure() const;
    /// Fixes the size without reading the picture.
    void SetPictureSize(ItemSize sPictureSize) { sSize = GetOuterSize(sPictureSize); }

private:
    ImageSpacing sSpacing;
    Align eAlignment;
    mutable std::optional<ItemSize> sSize;
    mutable std::unique_ptr<Zdib> psPicture;
    mutable bool bLoadFailed = false;
    bool bIdleLoadTried = false;
};
