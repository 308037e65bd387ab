#pragma once

#include "ArticleBase/Style/StyleSheet.h"
#include "support/TempDir.h"

#include <string>
#include <string_view>

/// The tests' style sheet, loaded afresh, with the group Size4 as its base and active group.
///
/// NORMAL has 6, 8, 9, 12, 15, 18 and 24 points in the groups Size1 to Size7. TITLE1 is twice as
/// large and TITLE one and a half times, both bold; SMALL_CAPS and CAPTION are three quarters as
/// large. The type face has the ranges 0-255 and 256-511. There are no margins. The one page format
/// has a single area of 6 by 9 inches, one inch from the paper's top left corner.
class TestStyleSheet : public StyleSheet {
public:
    static constexpr uint32_t BASE_GROUP = 3;

    /// sOptions holds lines for the [Option] section, which overrule the sheet's own.
    explicit TestStyleSheet(std::string_view sOptions = {});

    [[nodiscard]] static std::string GetText(std::string_view sOptions = {});
    /// Writes the sheet where an article looks for it, if sFolder is the program folder, as that of
    /// a TestProfile is. Answers the file's path.
    static std::string Install(const TempDir& sFolder, std::string_view sOptions = {});
};
