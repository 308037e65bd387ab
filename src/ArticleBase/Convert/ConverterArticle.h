#pragma once

class InjectedLinkList;
class StyleSheet;
class Viewport;

/// What a converter needs of the article that it works for. The article has its style sheet and its
/// viewport before it makes a converter, and keeps them while the converter or its items live.
class ConverterArticle {
public:
    virtual ~ConverterArticle() = default;

    [[nodiscard]] virtual StyleSheet* GetStyleSheet() const = 0;
    [[nodiscard]] virtual Viewport* GetViewport() const = 0;
    /// A caption keeps its own style where other text changes to small capitals.
    [[nodiscard]] virtual bool IsCaption() const = 0;
    /// The links to be shown at the article's labels; null when there are none.
    [[nodiscard]] virtual InjectedLinkList* GetInjectedLinks() = 0;
};
