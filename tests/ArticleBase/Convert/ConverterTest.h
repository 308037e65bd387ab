#pragma once

#include "ArticleBase/Convert/HTMLConverter.h"
#include "ArticleBase/Markup/HTMLParser.h"
#include "support/TestProfile.h"
#include "support/TestStyleSheet.h"
#include "support/TestViewport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

/// An article for converters to work for.
class ConverterTest : public testing::Test, public ConverterArticle {
public:
    [[nodiscard]] StyleSheet* GetStyleSheet() const override { return &sSheet; }
    [[nodiscard]] Viewport* GetViewport() const override { return &sViewport; }
    [[nodiscard]] bool IsCaption() const override { return bCaption; }
    [[nodiscard]] InjectedLinkList* GetInjectedLinks() override { return nullptr; }

protected:
    struct Case {
        const char* pszMarkup;
        const char* pszExpected;
    };

    /// A word is its characters, a composite its parts with "+" between them, white space "_", and
    /// punctuation stands in parentheses. What is special about text follows in braces: modifiers
    /// by their first letters, a point size other than 12, a colour, a highlight, a link. A table
    /// is the text that it draws. Other items and formats are a name and values in brackets.
    [[nodiscard]] std::string Describe(const ConvertedItem& sItem) const;
    /// All that the converter still yields, with "|" between the items.
    [[nodiscard]] std::string Drain(ConverterBase& sConverter) const;
    [[nodiscard]] std::string Convert(std::string_view sMarkup);
    void ExpectConversions(std::initializer_list<Case> asCases);

    [[nodiscard]] std::shared_ptr<HTMLParser> MakeParser(std::string_view sMarkup) const;
    [[nodiscard]] static std::string GetText(HTMLConverter& sConverter);

    TestProfile sProfile;
    mutable TestStyleSheet sSheet;
    mutable TestViewport sViewport{sSheet};
    bool bCaption = false;
};
