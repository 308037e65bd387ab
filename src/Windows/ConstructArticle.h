#pragma once

#include "Platform/Export.h"

#include <string>

class MSWinArticle;

/// An article without a window, made from an article command. Give it back to ReleaseArticle.
[[nodiscard]] ARTICLE_API MSWinArticle* ConstructArticle(const std::string& sCommand);

/// Accepts null.
ARTICLE_API void ReleaseArticle(MSWinArticle* psArticle);
