#pragma once

/// Marks what ArticleEngine.dll exports.
#if !defined(_WIN32)
#define ARTICLE_API
#elif defined(ARTICLE_ENGINE_BUILD)
#define ARTICLE_API __declspec(dllexport)
#else
#define ARTICLE_API __declspec(dllimport)
#endif
