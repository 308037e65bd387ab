#pragma once

#include "ArticleBase/Foundation/TextFile.h"

/// The lines of a style sheet, without its comments and blank lines.
class StyleSheetFile final : public TextFile {
public:
    char* NextLine() override;

private:
    [[nodiscard]] uint16_t GetBufferSize() const override { return 12288; }
};
