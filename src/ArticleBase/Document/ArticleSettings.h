#pragma once

/// What an article reads from the host's profile when it is made. It holds for the article's life.
struct ArticleSettings {
    /// Only the sections around the view are kept, and nothing is loaded in idle time.
    bool bLowMemMode = false;
    /// The whole article is one section, converted in one piece.
    bool bPreload = false;
    bool bUserHilites = true;
    bool bMatchWholeWords = true;

    [[nodiscard]] static ArticleSettings Read();
};
