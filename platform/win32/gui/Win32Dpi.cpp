/*
 * Answers DPI questions by calling the per-DPI functions of user32.dll where they exist and older
 * calls where they do not. Each function looks its entry point up once, in a static, so a missing
 * one is not searched for again. The per-window question falls back to the system DPI, and that to
 * the screen's device context.
 */
#include "platform/win32/gui/Win32Dpi.h"

#include "platform/win32/os/Win32SystemLibraries.h"

namespace {

// Declared here: the headers of older tool sets lack them.
using TGetDpiForWindow = UINT WINAPI(HWND);
using TGetDpiForSystem = UINT WINAPI();
using TAdjustWindowRectExForDpi = BOOL WINAPI(LPRECT, DWORD, BOOL, DWORD, UINT);
using TSystemParametersInfoForDpi = BOOL WINAPI(UINT, UINT, PVOID, UINT, UINT);

template <typename TFunction> TFunction* User32(const char* name) {
    return SystemFunction<TFunction>(L"user32.dll", name);
}

int ScreenDeviceDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : TDpiScale::DesignDpi;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace

TDpiScale SystemDpi() {
    static auto* const forSystem = User32<TGetDpiForSystem>("GetDpiForSystem");
    return TDpiScale(forSystem ? static_cast<int>(forSystem()) : ScreenDeviceDpi());
}

TDpiScale WindowDpi(HWND window) {
    static auto* const forWindow = User32<TGetDpiForWindow>("GetDpiForWindow");
    // Zero stands for both a missing function and a null window; either way the system DPI
    // answers.
    const UINT dpi = forWindow && window ? forWindow(window) : 0;
    return dpi ? TDpiScale(static_cast<int>(dpi)) : SystemDpi();
}

RECT FrameAround(const RECT& client, DWORD style, DWORD exStyle, const TDpiScale& dpi) {
    static auto* const forDpi = User32<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
    RECT outer = client;
    if (!forDpi || !forDpi(&outer, style, FALSE, exStyle, static_cast<UINT>(dpi.Dpi()))) {
        // A failed call may have touched the rectangle, so the fallback starts from the client
        // area again.
        outer = client;
        AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    }
    return outer;
}

LOGFONTW MessageFont(const TDpiScale& dpi) {
    static auto* const forDpi = User32<TSystemParametersInfoForDpi>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (forDpi &&
        forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi.Dpi())))
        return metrics.lfMessageFont;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        metrics.lfMessageFont = {};
        metrics.lfMessageFont.lfHeight = -12;
        lstrcpyW(metrics.lfMessageFont.lfFaceName, L"MS Shell Dlg 2");
    }
    // Given at the system DPI: brought to the one asked for.
    LOGFONTW& font = metrics.lfMessageFont;
    // A system height of -12 at 96 DPI, asked for at 144, becomes -12 * 144 / 96 = -18; the sign
    // is kept.
    font.lfHeight = MulDiv(font.lfHeight, dpi.Dpi(), SystemDpi().Dpi());
    return font;
}
