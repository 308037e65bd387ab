#pragma once

#include <cstdint>
#include <optional>
#include <string>

class ZCmdLine;

/// The place that the view is to show as soon as it can.
struct PendingPlace {
    /// The anchor that stands for the top of any article.
    static constexpr const char* TOP = "__TOP__";

    /// Tried once, by the next paint.
    std::string sAnchor;
    /// Waits until the text at this offset is laid out, or the reader scrolls.
    std::optional<uint32_t> nStartOffset;

    /// The command's "anchor", or else its "start".
    [[nodiscard]] static PendingPlace FromCommand(const ZCmdLine& sCommand);
};
