/*
 * Keeps a media descriptor, a name and a command side by side and hands each back as a copy.
 * Setting one leaves the other two as they were, and nothing here checks that the descriptor fits
 * the command.
 */
#include "HostLibs/Settings/ZBookmark.h"

#include <utility>

ZBookmark::ZBookmark() = default;

// A single string is the command, not the name, which stays empty.
ZBookmark::ZBookmark(std::string _sCommand) : sCommand(std::move(_sCommand)) {}

ZBookmark::ZBookmark(std::string _sName, std::string _sCommand)
    : sName(std::move(_sName)), sCommand(std::move(_sCommand)) {}

ZBookmark::ZBookmark(const ZBookmark&) = default;
ZBookmark& ZBookmark::operator=(const ZBookmark&) = default;
ZBookmark::~ZBookmark() = default;

void ZBookmark::SetMediaDescriptor(const ZMediaDescriptor& sNewDescriptor) {
    sDescriptor = sNewDescriptor;
}

ZMediaDescriptor ZBookmark::GetMediaDescriptor() const {
    return sDescriptor;
}

std::string ZBookmark::GetMediaDescriptorString() const {
    return sDescriptor.getName();
}

void ZBookmark::SetName(const std::string& sNewName) {
    sName = sNewName;
}

std::string ZBookmark::GetName() const {
    return sName;
}

void ZBookmark::SetCommand(const std::string& sNewCommand) {
    sCommand = sNewCommand;
}

std::string ZBookmark::GetCommand() const {
    return sCommand;
}

ZBookmarkList::~ZBookmarkList() = default;
