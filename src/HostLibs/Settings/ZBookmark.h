#pragma once

#include "HostLibs/Files/PointerVector.h"
#include "HostLibs/Media/ZMediaDescriptor.h"
#include "Platform/Export.h"

#include <string>
#include <utility>

/// A named command that takes the reader back to a place.
class ARTICLE_API ZBookmark {
public:
    ZBookmark() = default;
    explicit ZBookmark(std::string _sCommand) : sCommand(std::move(_sCommand)) {}
    ZBookmark(std::string _sName, std::string _sCommand)
        : sName(std::move(_sName)), sCommand(std::move(_sCommand)) {}
    ZBookmark(const ZBookmark&) = default;
    ZBookmark& operator=(const ZBookmark&) = default;
    virtual ~ZBookmark();

    void SetMediaDescriptor(const ZMediaDescriptor& sNewDescriptor) {
        sDescriptor = sNewDescriptor;
    }
    [[nodiscard]] ZMediaDescriptor GetMediaDescriptor() const { return sDescriptor; }
    [[nodiscard]] std::string GetMediaDescriptorString() const { return sDescriptor.getName(); }

    void SetName(const std::string& sNewName) { sName = sNewName; }
    [[nodiscard]] std::string GetName() const { return sName; }

    void SetCommand(const std::string& sNewCommand) { sCommand = sNewCommand; }
    [[nodiscard]] std::string GetCommand() const { return sCommand; }

private:
    ZMediaDescriptor sDescriptor;
    std::string sName;
    std::string sCommand;
};

/// Bookmarks made with the standard new, which the list owns.
class ARTICLE_API ZBookmarkList : public PointerVector<ZBookmark> {
public:
    using PointerVector::PointerVector;
    ~ZBookmarkList() override;
};
