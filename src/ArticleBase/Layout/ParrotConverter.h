#pragma once

#include "ArticleBase/Layout/ConverterBase.h"

#include <span>

/// Replays what a table cell recorded, once the cell's width is known. Each pull takes an entry
/// out of the record, so what is never pulled stays with the record's owner.
class ParrotConverter final : public ConverterBase {
public:
    explicit ParrotConverter(std::span<ConvertedItem> _asRecord) : asRemaining(_asRecord) {}

    [[nodiscard]] ConvertedItem GetNext() override;
    [[nodiscard]] bool IsDone() const override { return asRemaining.empty(); }

    /// The style "NORMAL" of the viewport's sheet; without a font when there is no such style.
    [[nodiscard]] DisplayInfo GetBlankDisplayInfo(Viewport* psViewport) override;

private:
    std::span<ConvertedItem> asRemaining;
};
