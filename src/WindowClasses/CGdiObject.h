#pragma once

#include "Platform/Win32.h"

#include <utility>

/// Owns a GDI object, which must no longer be selected anywhere when it goes.
template <class Handle>
class CGdiObject {
public:
    CGdiObject() = default;
    explicit CGdiObject(Handle _hObject) : hObject(_hObject) {}
    CGdiObject(CGdiObject&& _sOther) noexcept : hObject(_sOther.Detach()) {}
    ~CGdiObject() { Attach(nullptr); }

    CGdiObject& operator=(CGdiObject&& sOther) noexcept {
        Attach(sOther.Detach());
        return *this;
    }

    /// Deletes the object held so far and takes over this one, which may be null.
    void Attach(Handle hNew) {
        if (const Handle hOld = std::exchange(hObject, hNew))
            DeleteObject(hOld);
    }

    [[nodiscard]] Handle Detach() { return std::exchange(hObject, nullptr); }

    [[nodiscard]] Handle GetSafeHandle() const { return hObject; }
    operator Handle() const { return hObject; }

private:
    Handle hObject = nullptr;
};

using CBrush = CGdiObject<HBRUSH>;
using CPen = CGdiObject<HPEN>;
using CRgn = CGdiObject<HRGN>;

// These two are classes so that portable headers can declare them.

class CPalette : public CGdiObject<HPALETTE> {
public:
    using CGdiObject::CGdiObject;
};

class CBitmap : public CGdiObject<HBITMAP> {
public:
    using CGdiObject::CGdiObject;

    /// Zero when there is no bitmap.
    [[nodiscard]] SIZE GetSize() const {
        BITMAP sBitmap{};
        GetObjectA(GetSafeHandle(), sizeof sBitmap, &sBitmap);
        return {sBitmap.bmWidth, sBitmap.bmHeight};
    }
};
