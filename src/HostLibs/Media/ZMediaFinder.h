#pragma once

#include "HostLibs/Files/ZFile.h"
#include "Platform/Export.h"
#include "Platform/Win32Fwd.h"

#include <string>
#include <vector>

/// A cursor over the title index of a database. Entries are numbered from 0 in the order of the
/// file. A search that succeeds makes its entry the current one; one that fails changes nothing.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZMediaFinder {
public:
    static constexpr LONG NOT_FOUND = -1;

    ZMediaFinder();
    ZMediaFinder(const ZMediaFinder&);
    ZMediaFinder& operator=(const ZMediaFinder&);

    virtual void closeFiles();
    [[nodiscard]] virtual LONG getCount();
    virtual bool setIndex(LONG lIndex);
    /// The first entry from nFrom on whose title begins with the text, without regard to case.
    virtual LONG search(const std::string& sText, int nFrom);
    virtual ~ZMediaFinder();

    /// Reads the index at that path, given with or without its ".NMS". True when it is usable.
    bool init(const std::string& sPath);
    /// False for a finder that was given no index.
    bool openFiles();

    /// These are null without a current entry, or when the index has no such column.
    [[nodiscard]] const char* getChar(int nColumn) const;
    [[nodiscard]] const char* getTitle() const;
    [[nodiscard]] const char* getMediaDescriptor() const;
    [[nodiscard]] const char* getDbTag() const;
    [[nodiscard]] const char* getAnchor() const;

protected:
    enum class Match { START, WHOLE };

    [[nodiscard]] LONG FindUID(LONG lUId) const;
    [[nodiscard]] LONG FindTitle(const std::string& sText, LONG lFrom, Match eMatch) const;
    /// Makes the entry current unless it is NOT_FOUND, and returns it.
    LONG MoveTo(LONG lIndex);
    void ClearCurrentEntry() { asCurrentEntry.clear(); }

private:
    static constexpr int NO_COLUMN = -1;

    bool ReadHeadings(const std::string& sLine);

    ZFile sIndexFile;
    std::string sBasePath;
    bool bEnabled = false;
    std::vector<std::string> asEntries;
    std::vector<std::string> asCurrentEntry;
    size_t nColumns = 0;
    int nUIdColumn = NO_COLUMN;
    int nTitleColumn = NO_COLUMN;
    int nDescriptorColumn = NO_COLUMN;
    int nTagColumn = NO_COLUMN;
    int nAnchorColumn = NO_COLUMN;
};

/// A finder that also searches by id and by whole title.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZEnhancedMediaFinder : public ZMediaFinder {
public:
    ZEnhancedMediaFinder();
    ZEnhancedMediaFinder(const ZEnhancedMediaFinder&);
    ZEnhancedMediaFinder& operator=(const ZEnhancedMediaFinder&);

    void closeFiles() override;
    using ZMediaFinder::search;

    virtual bool searchRef(LONG lUId);
    virtual bool searchSID(LONG lSequenceNumber);
    virtual LONG searchRefToIndex(LONG lUId);
    /// As the other search, and counts the entries from nFrom on that match.
    virtual LONG search(const std::string& sText, int nFrom, LONG& lMatches);
    virtual LONG searchExact(const std::string& sTitle);

protected:
    enum class TEindexState { CLOSED, OPEN };

    /// CLOSED forgets the current entry; OPEN opens the index file.
    virtual bool imposeIndexState(TEindexState eState);
};
