#pragma once

#include "ArticleBase/Display/ItemCodes.h"

#include <cstdint>
#include <string>
#include <utility>

/// Tells the class of a format item. The kinds without a class named here are SimpleFormatItems.
enum class FormatKind : uint32_t {
    LINE_BREAK = 0,
    PARAGRAPH_BREAK = 1, ///< ParagraphBreakFormat
    ALIGN = 2,           ///< AlignFormat
    INDENT_BODY = 3,     ///< IndentBodyFormat
    TOC = 14,            ///< TOCFormat
    HEADING_START = 16,  ///< HeadingStartFormat
    HEADING_END = 17,
    BLOCKQUOTE_START = 18,
    BLOCKQUOTE_END = 19,
    POSITION_LABEL = 20, ///< PositionLabelFormat
    ORDERED_LIST = 21,   ///< OrderedListFormat
    UNORDERED_LIST = 22, ///< UnorderedListFormat
    LIST_ITEM = 23,      ///< ListItemFormat
};

/// An instruction to the layout that travels between the display items of a converter.
class FormatItem {
public:
    FormatItem(const FormatItem&) = delete;
    FormatItem& operator=(const FormatItem&) = delete;
    virtual ~FormatItem() = default;

    [[nodiscard]] FormatKind GetKind() const { return eKind; }

protected:
    explicit FormatItem(FormatKind _eKind) : eKind(_eKind) {}

private:
    FormatKind eKind;
};

/// A format whose kind says it all: a line break, the end of a heading, or either end of a block
/// quote.
class SimpleFormatItem final : public FormatItem {
public:
    explicit SimpleFormatItem(FormatKind _eKind) : FormatItem(_eKind) {}
};

class ParagraphBreakFormat final : public FormatItem {
public:
    explicit ParagraphBreakFormat(Align _eAlignment)
        : FormatItem(FormatKind::PARAGRAPH_BREAK), eAlignment(_eAlignment) {}

    /// Align::NONE keeps the alignment in force.
    [[nodiscard]] Align GetAlignment() const { return eAlignment; }

private:
    Align eAlignment;
};

/// Starts a new line with another alignment.
class AlignFormat final : public FormatItem {
public:
    explicit AlignFormat(Align _eAlignment)
        : FormatItem(FormatKind::ALIGN), eAlignment(_eAlignment) {}

    [[nodiscard]] Align GetAlignment() const { return eAlignment; }

private:
    Align eAlignment;
};

/// Switches the hanging indent of continuation lines on or off.
class IndentBodyFormat final : public FormatItem {
public:
    IndentBodyFormat(bool _bStart, uint32_t _nAmount)
        : FormatItem(FormatKind::INDENT_BODY), nAmount(_nAmount), bStart(_bStart) {}

    [[nodiscard]] bool IsStart() const { return bStart; }
    /// In pixels; 0 asks for the default indent.
    [[nodiscard]] uint32_t GetAmount() const { return nAmount; }

private:
    uint32_t nAmount;
    bool bStart;
};

class HeadingStartFormat final : public FormatItem {
public:
    HeadingStartFormat(uint32_t _nLevel, bool _bBreak)
        : FormatItem(FormatKind::HEADING_START), nLevel(_nLevel), bBreak(_bBreak) {}

    [[nodiscard]] uint32_t GetLevel() const { return nLevel; }
    /// Whether a paragraph gap follows the heading.
    [[nodiscard]] bool HasBreak() const { return bBreak; }

private:
    uint32_t nLevel;
    bool bBreak;
};

/// Names the position of the next item, or of the start of the next line.
class PositionLabelFormat final : public FormatItem {
public:
    explicit PositionLabelFormat(std::string _sName, bool _bBindToNextLine = false)
        : FormatItem(FormatKind::POSITION_LABEL), bBindToNextLine(_bBindToNextLine),
          sName(std::move(_sName)) {}

    [[nodiscard]] const std::string& GetName() const { return sName; }
    [[nodiscard]] bool BindsToNextLine() const { return bBindToNextLine; }

private:
    bool bBindToNextLine;
    std::string sName;
};

class OrderedListFormat final : public FormatItem {
public:
    OrderedListFormat(bool _bEnd, int32_t _nStartNumber)
        : FormatItem(FormatKind::ORDERED_LIST), nStartNumber(_nStartNumber), bEnd(_bEnd) {}

    [[nodiscard]] bool IsEnd() const { return bEnd; }
    [[nodiscard]] int32_t GetStartNumber() const { return nStartNumber; }

private:
    int32_t nStartNumber;
    bool bEnd;
};

class UnorderedListFormat final : public FormatItem {
public:
    UnorderedListFormat(bool _bEnd, ArtGlobal::BulletType _eBulletType)
        : FormatItem(FormatKind::UNORDERED_LIST), eBulletType(_eBulletType), bEnd(_bEnd) {}

    [[nodiscard]] bool IsEnd() const { return bEnd; }
    [[nodiscard]] ArtGlobal::BulletType GetBulletType() const { return eBulletType; }

private:
    ArtGlobal::BulletType eBulletType;
    bool bEnd;
};

class ListItemFormat final : public FormatItem {
public:
    explicit ListItemFormat(ArtGlobal::BulletType _eBulletType)
        : FormatItem(FormatKind::LIST_ITEM), eBulletType(_eBulletType) {}

    [[nodiscard]] ArtGlobal::BulletType GetBulletType() const { return eBulletType; }

private:
    ArtGlobal::BulletType eBulletType;
};
