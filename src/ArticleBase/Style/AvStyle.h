#pragma once

#include "ArticleBase/Style/FontCache.h"
#include "ArticleBase/Style/TypeFace.h"
#include "Platform/Export.h"

#include <array>
#include <optional>
#include <string>

class StyleSheet;
class TextFile;

/// A named style of a style sheet: a type face, a point size and modifiers. It also keeps the
/// fonts that the viewports made for it and what they measured, for screen and printer apart.
class ARTICLE_API AvStyle {
public:
    /// The name of the style of plain text, which a sheet must have in its first group.
    static constexpr const char* NORMAL = "NORMAL";

    /// In pixels; 0 until a viewport has measured it.
    struct Metrics {
        int32_t nAverageCharWidth = 0;
        int32_t nLineHeight = 0;

        /// The measure kept in the field of psKept, or else what fnMeasure answers, which is kept
        /// there. Without a place to keep it, it is measured each time.
        template <class Measure>
        static int32_t Recall(Metrics* psKept, int32_t Metrics::*pnField, Measure fnMeasure) {
            if (psKept && psKept->*pnField != 0)
                return psKept->*pnField;
            const int32_t nMeasured = fnMeasure();
            if (psKept)
                psKept->*pnField = nMeasured;
            return nMeasured;
        }
    };

    /// Reads a style line, whose type face is one of sSheet's.
    bool Read(TextFile& sFile, const StyleSheet& sSheet);

    [[nodiscard]] const std::string& GetName() const { return sName; }
    /// One without ranges when the style names none.
    [[nodiscard]] const TypeFace& GetTypeFace() const;
    [[nodiscard]] uint16_t GetPointSize() const { return nPointSize; }
    [[nodiscard]] ModifierSet GetModifiers() const { return sModifiers; }

    // A font serves all codes of one range. INVALID_FONT_ID when none was added.
    [[nodiscard]] FontID FindScreenFont(ModifierSet sFor, uint16_t nCode, float fScale) const {
        return sScreenFonts.Find(MakeKey(sFor, nCode, fScale));
    }
    void AddScreenFont(ModifierSet sFor, uint16_t nCode, float fScale, FontID nFontID) {
        sScreenFonts.Add(MakeKey(sFor, nCode, fScale), nFontID);
    }
    [[nodiscard]] FontID FindPrintFont(ModifierSet sFor, uint16_t nCode, float fScale) const {
        return sPrintFonts.Find(MakeKey(sFor, nCode, fScale, sPrintResolution));
    }
    void AddPrintFont(ModifierSet sFor, uint16_t nCode, float fScale, FontID nFontID) {
        sPrintFonts.Add(MakeKey(sFor, nCode, fScale, sPrintResolution), nFontID);
    }

    /// From now on the print fonts and metrics are those of a printer with that many pixels to the
    /// inch. Those of other printers are kept.
    void SetPrintResolution(ItemSize sResolution) { sPrintResolution = sResolution; }

    // What was measured in the fonts of one scale, as the fonts are kept: a size measured at one
    // scale is no size at another. Null once the style keeps as many scales as it can: what is
    // measured at another is then measured anew each time.
    [[nodiscard]] Metrics* GetScreenMetrics(float fScale) {
        return sScreenMetrics.Find({fScale, {}});
    }
    [[nodiscard]] Metrics* GetPrintMetrics(float fScale) {
        return sPrintMetrics.Find({fScale, sPrintResolution});
    }

    /// The first code of the range for which one of the style's screen fonts was made.
    [[nodiscard]] std::optional<uint16_t> GetCharRangeBase(FontID nFontID) const;

private:
    /// Kept in the style itself, so that measuring takes no memory: the three font sizes, and a
    /// printer's body and footer, find room.
    class MetricsList {
    public:
        /// The scale is compared exactly, as the fonts' are.
        struct Place {
            float fScale = 1;
            ItemSize sResolution;

            friend bool operator==(const Place&, const Place&) = default;
        };

        /// Adds the place when it is new and there is room.
        [[nodiscard]] Metrics* Find(const Place& sPlace);

    private:
        struct Entry {
            Place sPlace;
            Metrics sMetrics;
        };

        std::array<Entry, 8> asEntries{};
        size_t nCount = 0;
    };
    void ParseAttribute(const std::string& sWord, const StyleSheet& sSheet);

    [[nodiscard]] FontCache::Key MakeKey(ModifierSet sFor, uint16_t nCode, float fScale,
                                         ItemSize sResolution = {}) const {
        return {sFor, GetTypeFace().RangeIndexOf(nCode), fScale, sResolution};
    }

    std::string sName;
    const TypeFace* psTypeFace = nullptr;
    uint16_t nPointSize = 0;
    ModifierSet sModifiers;
    FontCache sScreenFonts;
    FontCache sPrintFonts;
    MetricsList sScreenMetrics;
    MetricsList sPrintMetrics;
    ItemSize sPrintResolution;
};
