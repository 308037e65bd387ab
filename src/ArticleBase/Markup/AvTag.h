#pragma once

#include "Platform/Assert.h"

#include <cstdint>

/// A tag, an entity or a comment of the markup. The kind says what it is, the class which
/// attributes it carries. Tags never change and belong to the parser that read them, so that
/// everyone else only points at them.
class AvTag {
public:
    enum class Kind : uint8_t {
        UNKNOWN = 0,
        HTML = 1,
        NAMED_CHAR = 2,
        P = 3,
        A = 4,
        BR = 5,
        CENTER = 6,
        STRONG = 7,
        B = 8,
        I = 9,
        HR = 10,
        HEADING = 11,
        TABLE = 12,
        TR = 13,
        TD = 14,
        IMG = 15,
        U = 16,
        FONT = 17,
        BASEFONT = 18,
        TITLE = 19,
        BODY = 20,
        SCRIPT = 21,
        COMMENT = 22,
        UL = 23,
        OL = 24,
        LI = 25,
        BLOCKQUOTE = 26,
        SUP = 27,
        SUB = 28,
        TXRREF = 29,
        TXROUTLINE = 30,
        TXRLI = 31,
        TXRSCAP = 32,
        TXROUTDENT = 33,
    };
    using enum Kind;

    enum class Form : uint8_t { START, END };

    AvTag(const AvTag&) = delete;
    AvTag& operator=(const AvTag&) = delete;
    virtual ~AvTag() = default;

    [[nodiscard]] Kind GetKind() const { return eKind; }
    [[nodiscard]] bool IsStartTag() const { return eForm == Form::START; }
    [[nodiscard]] bool IsStartOf(Kind eOther) const { return eKind == eOther && IsStartTag(); }
    [[nodiscard]] bool IsEndOf(Kind eOther) const { return eKind == eOther && !IsStartTag(); }

    /// Whether sOther ends the element that this start tag opened. Rows and cells need no end tag.
    [[nodiscard]] bool IsClosedBy(const AvTag& sOther) const;

    /// This tag as the class that carries its attributes. Only start tags have any.
    template <class TagClass>
    [[nodiscard]] const TagClass& As() const {
        ART_ASSERT(IsStartOf(TagClass::KIND));
        return static_cast<const TagClass&>(*this);
    }

protected:
    explicit AvTag(Kind _eKind, Form _eForm = Form::START) : eKind(_eKind), eForm(_eForm) {}

private:
    Kind eKind;
    Form eForm;
};

/// A tag without attributes: every end tag, and the start tags that take none.
class SimpleTag final : public AvTag {
public:
    explicit SimpleTag(Kind _eKind, Form _eForm = Form::START) : AvTag(_eKind, _eForm) {}
};

/// A piece of markup that means nothing here.
class NullTag final : public AvTag {
public:
    NullTag() : AvTag(UNKNOWN) {}
};
