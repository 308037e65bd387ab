#pragma once

/// Marks what ArticleEngine.dll exports. Of a marked class, that is only the members defined in a
/// source file: MinGW leaves out those that are inline or implicit.
#if !defined(_WIN32)
#define ARTICLE_API
#elif defined(ARTICLE_ENGINE_BUILD)
#define ARTICLE_API __declspec(dllexport)
#else
#define ARTICLE_API __declspec(dllimport)
#endif
