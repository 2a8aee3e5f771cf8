#include "tests/support/wine/ScreenCapture.h"

#include "core/Errors.h"
#include "platform/win32/gui/Win32Graphics.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/Waiting.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace std::chrono_literals;

namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(value >> shift));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutBigEndian(out,
                 static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                  static_cast<uInt>(typed.size()))));
}

} // namespace

// Copied into a top-down 32-bit DIB section.
TPixels ReadPixels(HDC source, int left, int top, int width, int height) {
    TPixels pixels{width, height, {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, left, top, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    pixels.Bgra.assign(first, first + static_cast<std::size_t>(width) * height);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return pixels;
}

int TPixels::Ink() const {
    if (Bgra.empty())
        return 0;
    return static_cast<int>(
        std::count_if(Bgra.begin(), Bgra.end(), [&](std::uint32_t p) { return p != Bgra[0]; }));
}

TPixels CaptureWindow(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    HDC screen = GetDC(nullptr);
    TPixels pixels =
        ReadPixels(screen, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    ReleaseDC(nullptr, screen);
    return pixels;
}

TPixels PaintedCapture(HWND window) {
    WaitUntil([&] { return IsWindowVisible(window) != FALSE; }, 10s, 100ms);
    // The window's thread paints what is due before RedrawWindow returns; the answer to a
    // message sent after it comes once that thread has handled what came before.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer);
    return CaptureWindow(window);
}

TPixels SettledCapture(HWND window) {
    TPixels last = PaintedCapture(window);
    const auto settled = [&] {
        TPixels now = CaptureWindow(window);
        const bool same = now == last;
        last = std::move(now);
        return same;
    };
    // The first look is the painted one: the next comes a step later.
    std::this_thread::sleep_for(300ms);
    WaitUntil(settled, 15s, 300ms);
    return last;
}

TPixels DrawTextPixels(const TFontData& font, std::u16string_view text, int width, int height) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
    HGDIOBJ previousFont = SelectObject(memory, FontHandle(font, TDpiScale()));
    const RECT all{0, 0, width, height};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkMode(memory, TRANSPARENT);
    TextOutW(memory, 0, 0, reinterpret_cast<const wchar_t*>(text.data()),
             static_cast<int>(text.size()));
    TPixels pixels = ReadPixels(memory, 0, 0, width, height);
    SelectObject(memory, previousFont);
    SelectObject(memory, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

void WritePng(const std::u16string& path, const TPixels& pixels) {
    std::string raw;
    for (int y = 0; y < pixels.Height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < pixels.Width; ++x) {
            const std::uint32_t p = pixels.Bgra[static_cast<std::size_t>(y) * pixels.Width + x];
            raw.push_back(static_cast<char>(p >> 16));
            raw.push_back(static_cast<char>(p >> 8));
            raw.push_back(static_cast<char>(p));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(pixels.Width));
    PutBigEndian(header, static_cast<std::uint32_t>(pixels.Height));
    header += std::string{8, 2, 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    FILE* file = _wfopen(W(path), L"wb");
    if (!file)
        throw Exception(u"Cannot write " + path);
    std::fwrite(png.data(), 1, png.size(), file);
    std::fclose(file);
}
