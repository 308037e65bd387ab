#pragma once

#include "ArticleBase/Document/Hilites/HiliteLevels.h"
#include "ArticleBase/Layout/HiliteRange.h"
#include "ArticleBase/Layout/HiliteStore.h"
#include "HostLibs/Settings/StateContainer.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The reader's highlights: one list for each section of each article, kept from one run of the
/// host to the next. docs/formats/highlights.md gives the file.
///
/// A section is stored by SetCurrentArticleId, SetCurrentSection, ClearCurrentList, one AddRange
/// for each run in document order, and CommitCurrentList. Without a container, commits change only
/// what is in memory.
class UserHiliteDepot final : public HiliteStore {
    /// What is held in memory, which a batch that fails restores as one.
    struct Lists {
        std::map<std::string, HiliteRangeList> sLists;
        /// Key and level name of the lists that were found in a level not named for their key.
        std::multimap<std::string, std::string> sStrayLevels;
    };

public:
    /// While a batch lives, commits are held back from the file; they reach it as one replacement
    /// at the End of the outermost batch. One that an exception leaves undoes all that the
    /// outermost batch changed, in memory and in the file, and needs no memory to do so; one that
    /// ends with its scope writes if it can, and undoes if memory lacks. The container must stay
    /// attached meanwhile.
    class Batch {
    public:
        explicit Batch(UserHiliteDepot& _sDepot);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

        /// Without memory it throws std::bad_alloc, and the changes are undone.
        void End();

    private:
        UserHiliteDepot& sDepot;
        /// What the depot held before the outermost batch.
        std::optional<Lists> sBefore;
        std::optional<StateContainer::Batch> sChanges;
        int nUncaughtBefore = std::uncaught_exceptions();
        bool bEnded = false;
    };

    /// Takes the container over and loads its lists in place of those held so far.
    void Attach(std::unique_ptr<StateContainer> psNewContainer);

    /// Attaches the highlights file at that path, unless that very file is attached already and
    /// could be read, or still cannot be.
    void OpenFile(const std::string& sPath);

    /// Forgets the highlights of every article, empties the file and attaches it anew.
    void ClearFile(const std::string& sPath);

    /// Forgets everything in memory. The container and its file are untouched.
    void Reset();

    void SetCurrentArticleId(int32_t lId) { lCurrentArticleId = lId; }

    /// Makes a copy of the section's stored list the current list.
    void SetCurrentSection(const std::string& sSection) override;
    /// The stored runs that the section's cell was given, and the offset below which it has laid
    /// out its text. The commit changes only what the reader changed there. Without this call, the
    /// whole stored list counts as shown.
    void SetShownList(const HiliteRangeList& sList, uint64_t nShownEnd) override;
    void ClearCurrentList() override;
    void AddRange(const HiliteRange& sRange) override;

    /// Lays the reader's changes, from the shown list to the current one, over what the file holds
    /// for the section, in memory and in the file as one atomic replacement. Runs that the cell
    /// did not show stay. A section left without runs is removed. Before a damaged section is
    /// written over, the whole file is copied beside it (GetCopyPath); without that copy the file
    /// is left as it is.
    void CommitCurrentList() override;

    /// Removes the lists of all sections of the current article, whatever their names.
    void RemoveCurrentArticle();

    /// The stored list of that section of the current article, or null. Any window's next commit
    /// may change or free it, so whoever needs it for longer keeps a copy.
    [[nodiscard]] const HiliteRangeList* GetSectionList(const std::string& sSection) const;
    [[nodiscard]] const HiliteRangeList* GetList(const std::string& sKey) const;

    /// Where the file is copied before a damaged section of it is written over: the first copy,
    /// then the second, and so on.
    [[nodiscard]] static std::string GetCopyPath(const std::string& sPath, int nCopy);

private:
    struct Shown {
        HiliteRangeList sList;
        uint64_t nEnd = 0;
    };

    [[nodiscard]] LevelContents ReadStoredLevels(const std::string& sKey) const;
    [[nodiscard]] bool KeepCopyOfFile() const;
    [[nodiscard]] std::string MakeKey(const std::string& sSection) const;
    [[nodiscard]] std::vector<std::string> ListLevels() const;
    static void LoadLevel(StateContainer& sContainer, const std::string& sLevel, Lists& sInto);
    void RemoveEntry(const std::string& sKey);

    std::unique_ptr<StateContainer> psContainer;
    std::string sFilePath; ///< Of the container that OpenFile attached.

    int32_t lCurrentArticleId = 0;
    std::string sCurrentSection;
    std::optional<HiliteRangeList> sCurrentList;
    std::optional<Shown> sShown; ///< Of the current section, when its cell told.
    bool bReadWhole = true;      ///< Whether the file that OpenFile attached could be read.

    Lists sHeld;
    uint32_t nOpenBatches = 0;
};

/// The one depot of the process, shared by all article windows.
[[nodiscard]] UserHiliteDepot& GetUserHiliteDepot();
