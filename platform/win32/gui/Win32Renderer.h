#pragma once
// The form toolkit on real windows: forms are top-level windows with a dialog frame, panels and
// pages are child windows the toolkit paints, buttons, edits, check boxes, options, drop-down
// lists and progress bars are the standard controls. Messages go through a real message loop;
// Enter and Escape reach the form's default and cancel buttons, Tab moves between controls in
// the order of the page.
// The toolkit's 96-DPI design is scaled to the DPI of the screen each form is on, and scaled
// anew when the form moves to a screen of another DPI.

#include "platform/port/DpiScale.h"
#include "platform/port/Renderer.h"

#include <windows.h>

#include <map>

class TWin32Renderer;

class TWin32Widget : public IWidget {
public:
    TWin32Widget(TWin32Renderer& renderer, TWidgetKind kind, TWin32Widget* parent,
                 IWidgetEvents& events);
    ~TWin32Widget() override;
    TWin32Widget(const TWin32Widget&) = delete;
    TWin32Widget& operator=(const TWin32Widget&) = delete;

    const TWidgetKind Kind;
    IWidgetEvents& Events;
    HWND Handle() const { return FHandle; }
    const TWidgetState& Shown() const { return FShown; }
    // The DPI of the form the widget belongs to.
    TDpiScale Dpi() const;
    // The widget of one of the toolkit's windows, or nullptr.
    static TWin32Widget* FromHandle(HWND handle);

    void Update(const TWidgetState& state) override;
    void Invalidate(const TRect& area) override;
    void Repaint(const TRect& area) override;
    void BringToFront() override;
    void Focus() override;

    // Messages of the toolkit's own windows (forms, containers).
    LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    TWin32Renderer& FRenderer;
    HWND FHandle = nullptr;
    TWidgetState FShown;
    // Forms: the DPI their design is scaled to.
    TDpiScale FDpi;
    bool FFirstUpdate = true;
    // Forms: the control that had the focus when the form was last deactivated.
    HWND FFocus = nullptr;

    void ApplyBounds(const TWidgetState& state);
    void ApplyFont(const TWidgetState& state);
    void DpiChanged(int dpi, const RECT& suggested);
    static BOOL CALLBACK RescaleChild(HWND child, LPARAM);
    void ApplyKindState(const TWidgetState& old, const TWidgetState& state, bool all);
    void ApplyVisible(bool visible);
    void Notified(WORD code);
    LRESULT ControlColors(UINT message, HDC dc, HWND control);
    void RestoreFocus();
    bool FocusUsable() const;
    void Paint();
};

class TWin32Renderer : public IRenderer {
public:
    TWin32Renderer();
    ~TWin32Renderer() override;
    TWin32Renderer(const TWin32Renderer&) = delete;
    TWin32Renderer& operator=(const TWin32Renderer&) = delete;

    std::unique_ptr<IWidget> CreateWidget(TWidgetKind kind, IWidget* parent,
                                          IWidgetEvents& events) override;
    std::unique_ptr<IRendererTimer> StartTimer(unsigned intervalMs, ITimerEvents& events) override;
    std::unique_ptr<IModalScope> BeginModal(IWidget& form) override;
    bool ProcessMessage() override;
    void WaitMessage() override;
    void Wake() override;
    void Sleep(unsigned ms) override;
    TSize MeasureText(const TFontData& font, std::u16string_view text, int wrapWidth) override;
    TSize FormFrame() override;
    TSize ScreenSize() override;

    // Styles of a form's window.
    static constexpr DWORD FormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    static constexpr DWORD FormExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

private:
    friend class TWin32Widget;
    friend class TWin32Timer;
    HWND FAppWindow = nullptr;
    // Texts are measured at the DPI of the form that changed its DPI last, the system's at first.
    TDpiScale FMeasureDpi;
    std::map<UINT_PTR, ITimerEvents*> FTimers;
    UINT_PTR FNextTimer = 1;
    int FNextControlId = 100;

    bool DialogKey(const MSG& message);
    static bool TabKey(HWND form, HWND from);
    static bool AccessKeyPressed(const MSG& message);
    static LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
