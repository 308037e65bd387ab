/*
 * Keeps one pointer to the host's frame and supplies the default answers of the interface. Callers
 * fetch the frame through getAppFrameAPI, which falls back to a silent substitute while none is
 * installed. A frame's destructor withdraws it, so the pointer does not outlive the object.
 */
#include "HostLibs/Frame/ZAppFrameAPI.h"

namespace {

// Implements just the pure virtual operations; the base's defaults answer the others.
class AbsentFrame final : public ZAppFrameAPI {
public:
    const char* getCopyright() override { return ""; }
    HWND dispatch(const char* /*pszCommand*/, bool /*bFlag*/) override { return nullptr; }
    HWND subDispatch(HWND /*hWindow*/, const char* /*pszCommand*/, bool /*bFlag*/) override {
        return nullptr;
    }
    void registerChildWindow(CWnd* /*psWindow*/, bool /*bRegister*/) override {}
};

// Not owned: installing another frame neither deletes nor notifies the former one.
ZAppFrameAPI* psInstalledFrame = nullptr;

} // namespace

ZAppFrameAPI::ZAppFrameAPI() = default;
ZAppFrameAPI::ZAppFrameAPI(const ZAppFrameAPI&) = default;
ZAppFrameAPI& ZAppFrameAPI::operator=(const ZAppFrameAPI&) = default;

ZAppFrameAPI::~ZAppFrameAPI() {
    // The comparison matters because frames can be copied: destroying a copy that was never
    // installed must leave the installed one in place.
    if (psInstalledFrame == this)
        psInstalledFrame = nullptr;
}

const char* ZAppFrameAPI::getPrintCopyright() {
    return getCopyright();
}

CPalette* ZAppFrameAPI::getPalette() {
    return nullptr;
}

// A host that overrides getPalette changes this answer as well.
CPalette* ZAppFrameAPI::getVideoPalette() {
    return getPalette();
}

ULONG ZAppFrameAPI::getColor(APP_COLORS eColor) {
    constexpr ULONG WHITE = 0xFFFFFF;
    constexpr ULONG BLACK = 0;
    return eColor == APP_COLORS::BACKGROUND ? WHITE : BLACK;
}

int ZAppFrameAPI::getMetric(APP_METRICS /*eMetric*/) {
    return 0;
}

// A derived class that overrides the other dispatch hides this overload by C++ name lookup; a call
// through a ZAppFrameAPI pointer still finds it. The characters belong to the caller's string, so
// a host that keeps the command must copy them.
HWND ZAppFrameAPI::dispatch(const std::string& sCommand, bool bFlag) {
    return dispatch(sCommand.c_str(), bFlag);
}

HWND ZAppFrameAPI::subDispatch(HWND hWindow, const std::string& sCommand, bool bFlag) {
    return subDispatch(hWindow, sCommand.c_str(), bFlag);
}

void ZAppFrameAPI::idleAction() {}

const char* ZAppFrameAPI::getHelpFileName() {
    return "";
}

bool ZAppFrameAPI::paintWindowBackground(CDC& /*sDC*/, const CWnd& /*sWindow*/,
                                         const CRect& /*sArea*/, const CRect* /*psClip*/) {
    return false;
}

bool ZAppFrameAPI::bluescreenBackground(const CWnd& /*sWindow*/, const CRect& /*sArea*/,
                                        Zdib& /*sPicture*/, int /*nMode*/, ULONG /*nKeyColor*/) {
    return false;
}

bool ZAppFrameAPI::AddToolTip(CWnd* /*psWindow*/, const char* /*pszText*/, const RECT* /*psArea*/,
                              unsigned /*nId*/) {
    return false;
}

void ZAppFrameAPI::DelToolTip(CWnd* /*psWindow*/, unsigned /*nId*/) {}

bool ZAppFrameAPI::playSound(const char* /*pszName*/, int /*nFlags*/) {
    return false;
}

ZAppFrameAPI* getAppFrameAPI() {
    // Built at the first call, so it is ready even for callers that run during static
    // initialization.
    static AbsentFrame sAbsentFrame;
    return psInstalledFrame ? psInstalledFrame : &sAbsentFrame;
}

void setAppFrameAPI(ZAppFrameAPI* psFrame) {
    psInstalledFrame = psFrame;
}
