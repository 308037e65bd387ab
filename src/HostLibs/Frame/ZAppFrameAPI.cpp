#include "HostLibs/Frame/ZAppFrameAPI.h"

namespace {

class AbsentFrame final : public ZAppFrameAPI {
public:
    const char* getCopyright() override { return ""; }
    HWND dispatch(const char* /*pszCommand*/, bool /*bFlag*/) override { return nullptr; }
    HWND subDispatch(HWND /*hWindow*/, const char* /*pszCommand*/, bool /*bFlag*/) override {
        return nullptr;
    }
    void registerChildWindow(CWnd* /*psWindow*/, bool /*bRegister*/) override {}
};

ZAppFrameAPI* psInstalledFrame = nullptr;

} // namespace

ZAppFrameAPI::~ZAppFrameAPI() {
    if (psInstalledFrame == this)
        psInstalledFrame = nullptr;
}

uint32_t ZAppFrameAPI::getColor(APP_COLORS eColor) {
    constexpr uint32_t WHITE = 0xFFFFFF;
    constexpr uint32_t BLACK = 0;
    return eColor == APP_COLORS::BACKGROUND ? WHITE : BLACK;
}

ZAppFrameAPI* getAppFrameAPI() {
    static AbsentFrame sAbsentFrame;
    return psInstalledFrame ? psInstalledFrame : &sAbsentFrame;
}

void setAppFrameAPI(ZAppFrameAPI* psFrame) {
    psInstalledFrame = psFrame;
}
