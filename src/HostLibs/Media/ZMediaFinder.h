#pragma once

#include "HostLibs/Files/ZFile.h"
#include "Platform/Export.h"

#include <cstdint>
#include <string>
#include <vector>

/// A cursor over the title index of a database. Entries are numbered from 0 in the order of the
/// file. A search that succeeds makes its entry the current one; one that fails changes nothing.
class ARTICLE_API ZMediaFinder {
public:
    static constexpr int32_t NOT_FOUND = -1;

    ZMediaFinder();
    ZMediaFinder(const ZMediaFinder&);
    ZMediaFinder& operator=(const ZMediaFinder&);

    virtual void closeFiles();
    [[nodiscard]] virtual int32_t getCount();
    virtual bool setIndex(int32_t lIndex);
    /// The first entry from nFrom on whose title begins with the text, without regard to case.
    virtual int32_t search(const std::string& sText, int nFrom);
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

    [[nodiscard]] int32_t FindUID(int32_t lUId) const;
    [[nodiscard]] int32_t FindTitle(const std::string& sText, int32_t lFrom, Match eMatch) const;
    /// Makes the entry current unless it is NOT_FOUND, and returns it.
    int32_t MoveTo(int32_t lIndex);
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
class ARTICLE_API ZEnhancedMediaFinder : public ZMediaFinder {
public:
    ZEnhancedMediaFinder();
    ZEnhancedMediaFinder(const ZEnhancedMediaFinder&);
    ZEnhancedMediaFinder& operator=(const ZEnhancedMediaFinder&);

    void closeFiles() override;
    using ZMediaFinder::search;

    virtual bool searchRef(int32_t lUId);
    virtual bool searchSID(int32_t lSequenceNumber);
    virtual int32_t searchRefToIndex(int32_t lUId);
    /// As the other search, and counts the entries from nFrom on that match.
    virtual int32_t search(const std::string& sText, int nFrom, int32_t& lMatches);
    virtual int32_t searchExact(const std::string& sTitle);

protected:
    enum class TEindexState { CLOSED, OPEN };

    /// CLOSED forgets the current entry; OPEN opens the index file.
    virtual bool imposeIndexState(TEindexState eState);
};
