/*
 * Ends a copy; EndCopy stands first in the return expression, so it runs even after the trailer
 * failed.
 */
#include "ArticleBase/Layout/FinishCopy.h"

#include "ArticleBase/Display/Viewport.h"
#include "HostLibs/Settings/ZProf.h"

bool FinishCopy(Viewport& sViewport, bool bWithCopyright) {
    const bool bTrailer = bWithCopyright && !ZProf().GetBool("DevParm", "QSNTool", false);
    const bool bSound = !bTrailer || sViewport.CopyTrailer();
    return sViewport.EndCopy() && bSound;
}
