// Reading a style sheet: once line by line, and again as a profile for its page formats.

#include "ArticleBase/Foundation/Saturate.h"
#include "ArticleBase/Style/NamedCharTable.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "ArticleBase/Style/StyleSheetFile.h"
#include "HostLibs/Settings/ToString.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Guarded.h"
#include "Platform/Text.h"

namespace {

// Stops at the first line that is no option, which stays current for ReadSections to examine as a
// header.
void ReadOptions(TextFile& sFile, std::vector<StyleOption>& asOptions) {
    for (StyleOption sOption; sOption.Read(sFile);)
        asOptions.push_back(sOption);
}

} // namespace

// Running out of memory anywhere in Load is answered with false.
bool StyleSheet::Initialize(const char* pszPath, int16_t /*nUnused*/) {
    return Platform::Guarded(false, [&] { return Load(pszPath); });
}

bool StyleSheet::Load(const char* pszPath) {
    StyleSheetFile sFile;
    if (!sFile.Open(pszPath, nullptr))
        return false;

    sFileName = pszPath;
    // IsInfoOK looks for NORMAL in the active group, so this makes it check the first one.
    nActiveGroup = 0;
    ReadSections(sFile);
    psNamedCharTable = &NamedCharTable::GetInstance();
    if (!IsInfoOK())
        return false;

    // These flags, and the number of page formats below, come from the options, so the sections
    // must have been read before.
    bAllowDragSelect = GetBoolOptionValue("DragSelect", true);
    bAlwaysWordWrap = GetBoolOptionValue("AlwaysWordWrap", false);
    // Opens the same file a second time, by section and key. The pass above finds no known header
    // in the page format sections and steps over their lines.
    ZProf sProfile(pszPath);
    InitializePageFormats(sProfile);
    return true;
}

void StyleSheet::ReadSections(TextFile& sFile) {
    while (const char* pszLine = sFile.CurrentLine()) {
        const STYLE_CATEGORIES eCategory = RecognizeCategory(pszLine);
        // Moving past the header first puts the section's reader on its first line, and guarantees
        // progress even if that reader takes nothing.
        sFile.NextLine();
        switch (eCategory) {
        case TYPE_FACE:
            InitializeTypeFaces(sFile);
            break;
        case STYLE:
            InitializeStyleGroups(sFile);
            break;
        case OPTION:
            InitializeOptions(sFile);
            break;
        case PERFORMANCE:
            InitializePerformanceOptions(sFile);
            break;
        case NAMED_CHARS:
            // Ends the line-by-line reading: an [Option] section after [Named Chars] has no
            // effect.
            return;
        case NUMBER_OF_CATEGORIES:
            // A line that belongs to no known section is passed over.
            break;
        }
    }
}

StyleSheet::STYLE_CATEGORIES StyleSheet::RecognizeCategory(const char* pszLine) {
    // The order must be that of STYLE_CATEGORIES, because the position found is cast to it.
    // "[Option]" is at 2; when nothing matches, the end position is 5, which is
    // NUMBER_OF_CATEGORIES.
    static constexpr std::string_view HEADERS[] = {"[TypeFace]", "[Style]", "[Option]",
                                                   "[Named Chars]", "[Performance]"};
    static_assert(std::size(HEADERS) == NUMBER_OF_CATEGORIES);

    const auto* psHeader = std::ranges::find_if(HEADERS, [=](std::string_view sHeader) {
        return Platform::StartsWithNoCase(pszLine, sHeader);
    });
    return static_cast<STYLE_CATEGORIES>(psHeader - HEADERS);
}

void StyleSheet::InitializeTypeFaces(TextFile& sFile) {
    // Each face is made before it is known whether there is one to read; the one that fails is
    // dropped.
    for (auto psFace = ArtNew<TypeFace>(); psFace->ReadSection(sFile); psFace = ArtNew<TypeFace>())
        psShared->apsTypeFaces.push_back(std::move(psFace));
}

void StyleSheet::InitializeStyleGroups(TextFile& sFile) {
    // bFirst starts as true in every [Style] section, so each may open with a group that has no
    // header. The groups of a further section are added after those already read.
    for (bool bFirst = true;; bFirst = false) {
        auto psGroup = ArtNew<StyleGroup>();
        if (!psGroup->Read(sFile, *this, bFirst))
            return;
        psShared->apsStyleGroups.push_back(std::move(psGroup));
    }
}

void StyleSheet::InitializeOptions(TextFile& sFile) {
    ReadOptions(sFile, asOptions);
}

void StyleSheet::InitializePerformanceOptions(TextFile& sFile) {
    ReadOptions(sFile, asPerformanceOptions);
}

void StyleSheet::InitializeNamedChars(TextFile& /*sFile*/) {}

// Sections are numbered from 1 but stored from 0: "PageFormat1" is what GetPageFormat(0) returns.
void StyleSheet::InitializePageFormats(ZProf& sProfile) {
    const int nFormats = LimitCount(GetIntOptionValue("NumberOfPageFormats", 0));
    for (int nNumber = 1; nNumber <= nFormats; ++nNumber)
        InitializePageFormat(asPageFormats.emplace_back(), sProfile,
                             "PageFormat" + ToString(nNumber));
}

void StyleSheet::InitializePageFormat(PageFormat& sFormat, ZProf& sProfile,
                                      const std::string& sSection) {
    const auto Read = [&](const std::string& sKey, float fDefault = 0) {
        return sProfile.GetFloat(sSection.c_str(), sKey.c_str(), fDefault);
    };
    sFormat.fWidth = Read("Width");
    sFormat.fHeight = Read("Height");
    sFormat.fFontSizeMultiplier = Read("FontSizeMultiplier", 1);
    sFormat.fBorderWidth = Read("BorderWidth");
    sFormat.sCopyrightArea = {Read("CopyrightLeft"), Read("CopyrightTop"),
                              Read("CopyrightWidth", sFormat.fWidth), Read("CopyrightHeight", 1)};

    const int nAreas = LimitCount(sProfile.GetInt(sSection.c_str(), "NumberOfAreas", 0));
    for (int nNumber = 1; nNumber <= nAreas; ++nNumber) {
        // Areas differ in position only. With a Width of 3.5, Left1=0.5 and Left2=4.5 give two
        // columns, from 0.5 to 4 and from 4.5 to 8 inches.
        sFormat.asAreas.push_back({Read("Left" + ToString(nNumber)),
                                   Read("Top" + ToString(nNumber)), sFormat.fWidth,
                                   sFormat.fHeight});
    }
}

bool StyleSheet::IsInfoOK() const {
    // A sheet without groups fails here too, since GetStyleFromName then answers null.
    return !psShared->apsTypeFaces.empty() && GetStyleFromName(AvStyle::NORMAL);
}
