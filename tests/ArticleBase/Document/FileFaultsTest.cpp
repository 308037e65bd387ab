// Every file that an opening reads, made missing, unreadable, a folder, a pipe, endless, huge, cut
// short or changed, while the fault is kept and when it is lifted after the opening. Whatever the
// files are, the calls end, no file stays open, and what the reader has stored stays on disk.

#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"
#include "ArticleFixture.h"
#include "HostLibs/Settings/ZProf.h"
#include "support/BmpWriter.h"
#include "support/OpenFiles.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The values index FAULT_NAMES, and the length of that array bounds the test's loop: a new fault
// needs its name at the same place.
enum class Fault : uint8_t { MISSING, UNREADABLE, FOLDER, FIFO, ENDLESS, HUGE, CUT, CHANGED };

constexpr const char* FAULT_NAMES[] = {"missing", "unreadable", "a folder", "a pipe",
                                       "endless", "huge",       "cut",      "changed"};
// A key is the article's number, a dash and the section. The loose file has the number 12 and no
// section, hence "12-".
const std::vector<std::string> STORED_KEYS = {"7-s0", "7-s1", "7-s2", "12-"};

/// Each (section, key) of an INI text.
std::set<std::string> ListKeys(const std::string& sText) {
    // A key is kept with its section line, as "[Reader]Mine". Values are left out, so a changed
    // setting does not count as a loss.
    std::set<std::string> sKeys;
    std::istringstream sLines(sText);
    std::string sSection;
    for (std::string sLine; std::getline(sLines, sLine);) {
        if (!sLine.empty() && sLine.back() == '\r')
            sLine.pop_back();
        if (sLine.starts_with('['))
            sSection = sLine;
        else if (const size_t nEquals = sLine.find('='); nEquals != std::string::npos)
            sKeys.insert(sSection + sLine.substr(0, nEquals));
    }
    return sKeys;
}

/// Each stored run of the known keys, as a fresh process reads it, one colour for each offset.
std::map<std::string, HiliteRangeList> ReadRuns(const TempDir& sDir, const std::string& sText) {
    UserHiliteDepot sDepot;
    sDepot.OpenFile(sDir.Write("read.ini", sText));
    std::map<std::string, HiliteRangeList> sRuns;
    for (const std::string& sKey : STORED_KEYS) {
        if (const HiliteRangeList* psList = sDepot.GetList(sKey))
            sRuns[sKey] = *psList;
    }
    return sRuns;
}

/// Whether every run of sExpected is covered, in its colour, by one of sFound.
bool Covers(const HiliteRangeList& sFound, const HiliteRangeList& sExpected) {
    // {5, 9, 2} is covered by {3, 12, 2}, but not by {5, 9, 3}, nor by {5, 7, 2} and {8, 9, 2}
    // together. An empty sExpected is covered by anything.
    return std::ranges::all_of(sExpected, [&](const HiliteRange& sRun) {
        return std::ranges::any_of(sFound, [&](const HiliteRange& sHas) {
            return sHas.R1 <= sRun.R1 && sRun.R2 <= sHas.R2 && sHas.T == sRun.T;
        });
    });
}

std::string ReadIfFile(const fs::path& sPath) {
    std::error_code sError;
    // Opening a pipe would block and reading a device would not end, so only regular files pass;
    // the test looks through a link at its target. The limit of 1 MiB keeps the huge file out of
    // memory, and a size that cannot be read comes back as the largest number and fails the limit
    // too.
    if (!fs::is_regular_file(sPath, sError) || fs::file_size(sPath, sError) > (1 << 20))
        return {};
    std::ifstream sFile(sPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(sFile), {}};
}

// Sets up one article from the database and one from a loose file, stores highlights and settings
// for both, and keeps the bytes of each file as the baseline that Restore goes back to.
class FileFaults : public ArticleFixture {
protected:
    FileFaults() {
        sDatabase.AddPicture(101, MakeBmp(4, 4, 0xff0000));
        sDatabase.AddBitmap("moon", MakeBmp(6, 6, 0x00ff00));
        sDatabase.AddIcon("art", MakeBmp(8, 8, 0x0000ff));
        sDatabase.AddToTitleIndex(8, "Other");
        sDatabase.AddArticle(8, "other");
        sDatabase.AddLink(UID, "l1x1", "The other", "article md=ART uid=8");
        sCommand = sDatabase.AddArticle(
            UID, MakeSections(3, 4) + "<IMG TXRSRC=moon><IMG TXRSRC=\"md=PIC uid=101\">");
        sFileCommand =
            "article file=\"" + sProfile.Write("loose.htm", "loose words here") + "\" uid=12";
        {
            // The articles are closed at the end of this block, before the baseline is read. One
            // word in each section gives each of the STORED_KEYS a run.
            const Article psArticle = Open(sCommand);
            Mark(*psArticle, "w0x1");
            Mark(*psArticle, "w1x3");
            Mark(*psArticle, "w2x2");
            psArticle->SetFontSize(ZArticleFont::LARGE);
            Mark(*Open(sFileCommand), "here");
        }
        // A section that no article wrote, to show whether foreign keys outlast a rewrite of the
        // file.
        sProfile.Write("ArticleUser.ini",
                       sProfile.Read("ArticleUser.ini") + "[Reader]\r\nMine=1\r\n");
        ZProf().Set("Host", "Own", "2");

        const std::string& sData = sDatabase.GetFolder().GetPath();
        for (const std::string sName : {"7.htm", "101.dat", "bitmaps/moon.bmp", "icons/art.bmp",
                                        "media.txt", "links.txt", "titles.NMS"})
            asFiles.push_back(sData + sName);
        for (const char* pszName :
             {"loose.htm", "brimlows.sty", "ArticleEngine.ini", "ArticleUser.ini", "hilites.ini"})
            asFiles.push_back(sProfile.GetPath(pszName));
        // A file that does not exist gets an empty baseline, and Restore then creates it empty.
        for (const std::string& sFile : asFiles)
            sBaseline[sFile] = ReadIfFile(sFile);
    }

    /// Finds the word, and colours it if it is there.
    static void Mark(TestArticle& sArticle, const std::string& sWord) {
        if (sArticle.FindNext(sWord) == FindOutcome::FOUND)
            sArticle.AddUserHilite(true);
    }

    // A file without permissions goes as any other; a permission given back would reach through
    // the link of an endless file to the device, and for root change it for the whole machine.
    void Restore(const std::string& sFile) const {
        // remove_all takes a folder with whatever is in it, and of a link only the link. With the
        // error code, a missing file does not throw.
        std::error_code sError;
        fs::remove_all(sFile, sError);
        std::ofstream(sFile, std::ios::binary) << sBaseline.at(sFile);
    }

    void Put(Fault eFault, const std::string& sFile, std::minstd_rand& sRandom) const {
        std::string sBytes = sBaseline.at(sFile);
        // The name must be free first: a folder, a pipe or a link cannot be made over an existing
        // file.
        fs::remove(sFile);
        switch (eFault) {
        case Fault::MISSING:
            return;
        case Fault::UNREADABLE:
            std::ofstream(sFile, std::ios::binary) << sBytes;
            fs::permissions(sFile, fs::perms::none);
            return;
        case Fault::FOLDER:
            fs::create_directory(sFile);
            return;
        case Fault::FIFO:
            // A plain open of a pipe for reading waits until someone writes to it, and here nobody
            // does.
            mkfifo(sFile.c_str(), 0600);
            return;
        case Fault::ENDLESS:
            fs::create_symlink("/dev/zero", sFile);
            return;
        case Fault::HUGE:
            std::ofstream(sFile, std::ios::binary) << sBytes;
            // The old bytes stay in front and zeros follow up to 64 GiB. Where the file system has
            // sparse files, they take no room on the disk.
            fs::resize_file(sFile, 64ULL << 30);
            return;
        case Fault::CUT:
            // Keeps 0 to size - 1 bytes, so at least one is lost. The max avoids a division by
            // zero for an empty file.
            sBytes.resize(sRandom() % std::max<size_t>(sBytes.size(), 1));
            break;
        case Fault::CHANGED:
            if (!sBytes.empty())
                sBytes[sRandom() % sBytes.size()] = static_cast<char>(sRandom());
            break;
        }
        std::ofstream(sFile, std::ios::binary) << sBytes;
    }

    std::string sFileCommand;
    std::vector<std::string> asFiles;
    std::map<std::string, std::string> sBaseline;
};

TEST_F(FileFaults, NeitherStopTheEngineNorCostTheReadersHighlightsOrSettings) {
    const std::string sStore = sProfile.GetPath("hilites.ini");
    const std::string sUser = sProfile.GetPath("ArticleUser.ini");
    const std::string sDefault = sProfile.GetPath("ArticleEngine.ini");
    const TempDir sScratch;
    // The default seed draws the same cuts and changes on each run.
    std::minstd_rand sRandom;
    for (const std::string& sFile : asFiles) {
        for (int nFault = 0; nFault < std::ssize(FAULT_NAMES); ++nFault) {
            const auto eFault = static_cast<Fault>(nFault);
            // The faults drawn at random get four draws, the others one. Each draw slot runs
            // twice: of the tries 0 to 7, the even ones keep the fault and the odd ones lift it.
            const int nTries = eFault == Fault::CUT || eFault == Fault::CHANGED ? 4 : 1;
            for (int nTry = 0; nTry < nTries * 2; ++nTry) {
                const bool bLifted = nTry % 2 != 0;
                // All files go back, not just the faulty one, as the case before has stored
                // highlights and settings.
                for (const std::string& sEach : asFiles)
                    Restore(sEach);
                // Takes the shared depot off hilites.ini, so that it does not carry the lists of
                // the case before into this one. The same call after the openings puts the depot
                // into the same state for the second count of open files.
                GetUserHiliteDepot().OpenFile(sScratch.GetPath("elsewhere.ini"));
                const long nOpenBefore = CountOpenFiles();
                Put(eFault, sFile, sRandom);
                // What the reader's files hold while the fault is kept, as far as it can be read.
                const auto Expected = [&](const std::string& sOf) {
                    return sOf == sFile && !bLifted ? ReadIfFile(sOf) : sBaseline.at(sOf);
                };
                const std::string sCase = fs::path(sFile).filename().string() + " " +
                                          FAULT_NAMES[nFault] + (bLifted ? ", lifted" : "");

                const auto sStart = std::chrono::steady_clock::now();
                {
                    const Article psArticle = Open(sCommand);
                    const Article psLoose = Open(sFileCommand);
                    // The openings have met the broken file, but the marks below are stored into
                    // the whole one. Whoever writes back only what the opening could read loses
                    // the older runs here.
                    if (bLifted)
                        Restore(sFile);
                    // The word is in a section that already has a run at w1x3, so its stored list
                    // must grow and not be replaced.
                    Mark(*psArticle, "w1x1");
                    Mark(*psLoose, "loose");
                    // The pictures stand at the end of the markup, behind all sections.
                    psArticle->IdleUntilLoaded();
                    psArticle->SetFontSize(ZArticleFont::SMALL);
                }
                EXPECT_LT(std::chrono::steady_clock::now() - sStart, std::chrono::seconds(5))
                    << sCase;
                GetUserHiliteDepot().OpenFile(sScratch.GetPath("elsewhere.ini"));
                EXPECT_EQ(CountOpenFiles(), nOpenBefore) << sCase;

                for (const std::string& sProfileFile : {sUser, sDefault}) {
                    const std::set<std::string> sFound = ListKeys(ReadIfFile(sProfileFile));
                    for (const std::string& sKey : ListKeys(Expected(sProfileFile)))
                        EXPECT_TRUE(sFound.contains(sKey)) << sCase << ": " << sKey;
                }
                // The keys and runs are looked for in the files and not in the open depot, as only
                // the files last until the next run.
                const auto sFoundRuns = ReadRuns(sScratch, ReadIfFile(sStore));
                for (const auto& [sKey, sRuns] : ReadRuns(sScratch, Expected(sStore))) {
                    const auto psFound = sFoundRuns.find(sKey);
                    EXPECT_TRUE(psFound != sFoundRuns.end() && Covers(psFound->second, sRuns))
                        << sCase << ": " << sKey;
                }
                // A file that could not be read is not written over.
                if (!bLifted && eFault == Fault::FOLDER) {
                    // Shows that the name was not freed and written anew with a plain file.
                    EXPECT_TRUE(fs::is_directory(sFile)) << sCase;
                }
                if (!bLifted && eFault == Fault::HUGE) {
                    EXPECT_EQ(fs::file_size(sFile), 64ULL << 30) << sCase;
                }
            }
        }
    }
    for (const std::string& sEach : asFiles)
        Restore(sEach);
}

} // namespace
