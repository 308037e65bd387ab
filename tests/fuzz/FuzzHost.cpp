/*
 * Builds the one profile, database and frame that the fuzz targets share, and restores the
 * settings, the highlights and the frame between inputs. Reset leaves the database alone, so
 * article 1 keeps the markup of the last SetArticle until a target replaces it.
 */
#include "fuzz/FuzzHost.h"

#include "ArticleBase/Document/Hilites/UserHiliteDepot.h"
#include "support/BmpWriter.h"
#include "support/TestStyleSheet.h"

FuzzHost& FuzzHost::Reset(bool bLowMemory) {
    static FuzzHost sHost;
    sHost.sProfile.Write("ArticleUser.ini", "");
    sHost.sProfile.SetText(sHost.sProfileText + "SimulateLowMemMode=" + (bLowMemory ? "1" : "0"));
    GetUserHiliteDepot().ClearFile(sHost.sProfile.GetPath("hilites.ini"));
    sHost.sFrame.asCommands.clear();
    // FuzzReaderActions sets a callback that refers to its own locals, so it is dropped before the
    // next run begins.
    sHost.sFrame.sOnCommand = nullptr;
    return sHost;
}

void FuzzHost::SetArticle(std::string_view sMarkup) const {
    sDatabase.GetFolder().Write("1.htm", sMarkup);
}

FuzzHost::FuzzHost() {
    TestStyleSheet::Install(sProfile, "Margin=4\nRightMargin=4\n");
    sDatabase.AddArticle(1, "", "First");
    sDatabase.AddArticle(2, "<A NAME=a>Second <A TXRREF=[article uid=1 anchor=b]>article</A>");
    sDatabase.AddPicture(3, MakeBmp(40, 30));
    sDatabase.AddBitmap("moon", MakeBmp(24, 50));
    sDatabase.AddIcon("default", MakeBmp(8, 8));
    for (const int32_t lArticle : {1, 2}) {
        sDatabase.AddLink(lArticle, "", "At the <I>start</I>", "article uid=2");
        sDatabase.AddLink(lArticle, "a thumb=[IMG TXRSRC=moon]", "Thumb", "article uid=1 anchor=c");
        sDatabase.AddLink(lArticle, "b", "Map one", "map 1", "MAP");
        sDatabase.AddLink(lArticle, "b", "Map two", "map 2", "MAP");
    }
    // Kept so that each Reset can write the whole profile anew. It must end inside the [Article]
    // section, because Reset appends the memory mode as one more line of it.
    sProfileText =
        sProfile.Read("ArticleEngine.ini") +
        "\n[ArticleLinkGroups]\nNumberOfGroups=1\nGroup1=GroupName=Maps GroupedLinks=MAP\n"
        "[Article]\nLowMemTriggerSizeInK=16\nMaximumIdleLoadTime=20\n";
}
