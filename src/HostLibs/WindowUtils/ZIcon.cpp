/*
 * Finds the icon for a link's command by trying several names in turn. Find takes the names from
 * the command, and FindByName answers each from a map keyed by path or loads the pictures and adds
 * them. Nothing is erased from the map, and std::map leaves its entries in place, so the pointers
 * handed out stay valid.
 */
#include "HostLibs/WindowUtils/ZIcon.h"

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Media/MediaPaths.h"
#include "Platform/Text.h"

#include <map>

namespace {

std::string GetIconPath(const std::string& sName) {
    return GetPicturePath("Icons", "icons", sName);
}

/// Only icons that exist are remembered: the names come from markup, which may hold any number.
const ZIcon* FindByName(const std::string& sName) {
    static std::map<std::string, ZIcon> asIconsByPath;

    const std::string sPath = GetIconPath(sName);
    if (const auto sKnown = asIconsByPath.find(sPath); sKnown != asIconsByPath.end())
        return &sKnown->second;

    const Zdib sSmall(sPath);
    if (!sSmall.isOk())
        return nullptr;
    // Without a "-large" picture the small one serves for both sizes, so GetIcon has an image for
    // either.
    const Zdib sLarge(GetIconPath(sName + "-large"));
    return &asIconsByPath.try_emplace(sPath, sName, sSmall, sLarge.isOk() ? sLarge : sSmall)
                .first->second;
}

} // namespace

ZIcon::ZIcon(std::string _sKey, const Zdib& _sSmall, const Zdib& _sLarge)
    : sKey(std::move(_sKey)), sSmall{_sSmall, nullptr}, sLarge{_sLarge, nullptr} {}

const ZIcon* ZIcon::Find(const std::string& sCommand) {
    const ZCmdLine sFields(sCommand);
    std::string sFirstWord;
    std::string sUnusedValue;
    sFields.FindFirst(sFirstWord, sUnusedValue);

    // The order runs from the most specific name to the general one, and the first with a picture
    // wins. Lower case lets names that differ only in case share one entry.
    for (const std::string& sName : {sFields.GetValue("md"), sFirstWord, std::string("default")}) {
        if (const ZIcon* psIcon = FindByName(Platform::ToLowerAscii(sName)))
            return psIcon;
    }
    return nullptr;
}

const std::string& ZIcon::GetKey() const {
    return sKey;
}

const Zdib& ZIcon::GetIcon(SizeKind eKind) const {
    return GetForm(eKind).sImage;
}

ZIcon::Size ZIcon::GetSize(SizeKind eKind) const {
    return {GetIcon(eKind).width(), GetIcon(eKind).height()};
}
