#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Foundation/ZColor.h"
#include "ArticleBase/Style/FontArray.h"
#include "ArticleBase/Style/PageFormat.h"
#include "ArticleBase/Style/StyleGroup.h"
#include "ArticleBase/Style/StyleOption.h"
#include "Platform/Export.h"

#include <memory>
#include <string>
#include <vector>

class NamedCharTable;
class ZProf;

/// The look of articles, as a .sty file gives it: type faces, styles, options and page formats.
/// Names of styles, type faces and options match in any case.
///
/// A copy shares the type faces, styles and fonts, which go with the last sheet that has them.
///
/// Without memory its operations answer as when they find nothing, false, or the default given;
/// only making and copying a sheet throw std::bad_alloc, and nothing else.
class ARTICLE_API StyleSheet {
public:
    StyleSheet();
    StyleSheet(const StyleSheet&);
    StyleSheet& operator=(const StyleSheet&);
    ~StyleSheet();

    /// Reads the file. True when it has a type face, and a style NORMAL in its first group. The
    /// second argument has no effect.
    bool Initialize(const char* pszPath, int16_t nUnused = -1);

    /// The path that the sheet was read from.
    [[nodiscard]] std::string& GetName();

    /// Looks in the active group only; null when it is not there.
    [[nodiscard]] AvStyle* GetStyleFromName(const char* pszName) const;
    [[nodiscard]] TypeFace* GetTypeFaceFromName(const char* pszName) const;

    [[nodiscard]] ArtPointerVector<StyleGroup>& GetStyleGroupArray() const;

    [[nodiscard]] uint32_t GetActiveGroupIndex() const;
    /// Ignores an index past the last group.
    void SetActiveGroupIndex(uint32_t nIndex);
    /// Here the case of the name matters.
    bool SetActiveGroup(const std::string& sName);
    /// Chooses the group called "Size" followed by that number.
    bool SetActiveGroup(uint32_t nSize);
    /// The sheet must have a group.
    [[nodiscard]] StyleGroup& GetActiveGroup() const;

    [[nodiscard]] uint32_t GetBaseGroupIndex() const;
    /// Stores any index, and answers it.
    uint32_t SetBaseGroupIndex(uint32_t nIndex);
    /// The last group for an index past it. The sheet must have a group.
    [[nodiscard]] StyleGroup& GetBaseGroup() const;

    /// The first code of the type-face range for which a screen font was made.
    bool GetCharRangeBase(FontID nFontID, uint16_t& nBase) const;

    /// Null when the option is absent.
    [[nodiscard]] const char* GetOptionValue(const char* pszName) const;
    [[nodiscard]] int GetIntOptionValue(const char* pszName, int nDefault) const;
    /// Only the word "true" is true.
    [[nodiscard]] bool GetBoolOptionValue(const char* pszName, bool bDefault) const;
    /// The value is three numbers: red, green and blue.
    [[nodiscard]] ZColor GetOptionColor(const char* pszName, ZColor sDefault) const;

    [[nodiscard]] const char* GetPerformanceOptionValue(const char* pszName) const;
    // Despite their names these two read [Option], which is where sheets in use have the values.
    [[nodiscard]] int GetIntPerformanceOptionValue(const char* pszName, int nDefault) const;
    [[nodiscard]] bool GetBoolPerformanceOptionValue(const char* pszName, bool bDefault) const;

    [[nodiscard]] bool GetAllowDragSelect() const;
    [[nodiscard]] bool GetAlwaysWordWrap() const;
    /// No option sets it.
    [[nodiscard]] bool GetSubscriptIsRed() const;

    [[nodiscard]] uint32_t GetNumberOfPageFormats() const;
    /// Counts from 0; null past the last.
    [[nodiscard]] PageFormat* GetPageFormat(uint32_t nIndex);

    /// Null until the sheet is read.
    [[nodiscard]] NamedCharTable* GetNamedCharTable() const;

    /// Null until a viewport has given the sheet one.
    [[nodiscard]] FontArray* GetFontArray() const;
    /// Takes over an array made by ArtNew, unless the sheet already has one.
    bool AcceptFontArray(FontArray& sFonts);
    /// Called when a print job ends. The print fonts are kept for the next one.
    void ReleasePrintFontInfo();

protected:
    enum STYLE_CATEGORIES {
        TYPE_FACE,
        STYLE,
        OPTION,
        NAMED_CHARS,
        PERFORMANCE,
        NUMBER_OF_CATEGORIES
    };

    /// NUMBER_OF_CATEGORIES for a line that is no section header.
    static STYLE_CATEGORIES RecognizeCategory(const char* pszLine);
    void InitializeTypeFaces(TextFile& sFile);
    void InitializeStyleGroups(TextFile& sFile);
    void InitializeOptions(TextFile& sFile);
    void InitializePerformanceOptions(TextFile& sFile);
    /// Reads nothing: the names of characters are the media database's.
    void InitializeNamedChars(TextFile& sFile);
    void InitializePageFormats(ZProf& sProfile);
    static void InitializePageFormat(PageFormat& sFormat, ZProf& sProfile,
                                     const std::string& sSection);
    [[nodiscard]] bool IsInfoOK() const;

private:
    struct Shared {
        ArtPointerVector<TypeFace> apsTypeFaces;
        ArtPointerVector<StyleGroup> apsStyleGroups;
        ArtPtr<FontArray> psFontArray;
    };

    bool Load(const char* pszPath);
    void ReadSections(TextFile& sFile);

    std::shared_ptr<Shared> psShared = std::make_shared<Shared>();
    uint32_t nActiveGroup = 0;
    uint32_t nBaseGroup = 0;
    std::vector<StyleOption> asOptions;
    std::vector<StyleOption> asPerformanceOptions;
    std::vector<PageFormat> asPageFormats;
    NamedCharTable* psNamedCharTable = nullptr;
    std::string sFileName;
    bool bAllowDragSelect = true;
    bool bAlwaysWordWrap = false;
};
