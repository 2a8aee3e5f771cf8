/*
 * Implements the toolkit's widgets, timers and message loop on Win32 windows. Each widget owns one
 * window and is found again from its handle through a window property. State flows down through
 * Update, which compares it with the last state shown and sends the window just the differences;
 * user actions flow back as window messages that become calls on the widget's events. The renderer
 * pulls messages one at a time, tries the form's own keys first, then dialog navigation, then
 * normal dispatch. Coordinates are in the design outside and in pixels inside.
 */
#include "platform/win32/gui/Win32Renderer.h"

#include "core/Errors.h"
#include "platform/port/AccessKey.h"
#include "platform/win32/gui/Win32Canvas.h"
#include "platform/win32/gui/Win32DisabledWindows.h"
#include "platform/win32/gui/Win32Dpi.h"
#include "platform/win32/gui/Win32Graphics.h"
#include "platform/win32/gui/Win32TabStops.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32SystemLibraries.h"
#include "platform/win32/os/Win32Text.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// The property that holds the widget's pointer on its window. The constructor sets it and
// FromHandle reads it; it has to be removed before the widget goes, or messages would reach a dead
// object.
const wchar_t* const WidgetProperty = L"VelkorWidget";
const wchar_t* const FormClass = L"VelkorForm";
const wchar_t* const ContainerClass = L"VelkorPanel";
const wchar_t* const AppClass = L"VelkorApp";
// Room below a drop-down list's field for its open list.
constexpr int DropDownHeight = 200;
// Sent to a top-level window that moves to a screen of another DPI (Windows 8.1 and later).
constexpr UINT DpiChangedMessage = 0x02E0;
// Posted to a form whose focused control was hidden or disabled: once the change is complete,
// the keyboard goes to the first control that can take it.
constexpr UINT FocusLostMessage = WM_APP + 1;

bool HasFocusWithin(HWND window) {
    HWND focus = GetFocus();
    return focus && (focus == window || IsChild(window, focus));
}

// Messages that arrive while CreateWindowExW is still running find no property yet and get the
// default handling, as do those sent after the destructor has removed it.
LRESULT CALLBACK ToolkitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (TWin32Widget* widget = TWin32Widget::FromHandle(window))
        return widget->WindowMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

// The program's icon 1 in the sizes of the title bar and of the task bar and Alt+Tab; a program
// without one keeps the system's. Shared: the system keeps one copy for every form.
void ShowProgramIcon(HWND form) {
    const auto icon = [](int width, int height) {
        return reinterpret_cast<LPARAM>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                                   IMAGE_ICON, GetSystemMetrics(width),
                                                   GetSystemMetrics(height), LR_SHARED));
    };
    SendMessageW(form, WM_SETICON, ICON_BIG, icon(SM_CXICON, SM_CYICON));
    SendMessageW(form, WM_SETICON, ICON_SMALL, icon(SM_CXSMICON, SM_CYSMICON));
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT style) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = name;
    // A class that is registered already is accepted, so a second renderer in the same process can
    // start.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw Exception(LastErrorText(u"Cannot register the window class", FromW(name)));
}

std::u16string WindowText(HWND window) {
    // One character more than the length leaves room for the terminating null. The reported length
    // may be larger than the text, so the string is then cut to the count really copied; an empty
    // window gives an empty string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return FromW(text.c_str());
}

struct TWindowKind {
    const wchar_t* Class;
    DWORD Style;
    DWORD ExStyle;
};

// Chooses the system or toolkit class and the styles for a widget. The check box and radio styles
// are the ones that do not tick themselves: a click only notifies, and the mark changes when
// Update brings a new Checked. The drop-down list is not sorted, so its indexes match those of
// Items.
TWindowKind WindowKindOf(TWidgetKind kind) {
    constexpr DWORD child = WS_CHILD | WS_CLIPSIBLINGS;
    switch (kind) {
    case TWidgetKind::Form:
        return {FormClass, TWin32Renderer::FormStyle, TWin32Renderer::FormExStyle};
    case TWidgetKind::Container:
        return {ContainerClass, child | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case TWidgetKind::Button:
        return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case TWidgetKind::CheckBox:
        return {L"BUTTON", child | WS_TABSTOP | BS_CHECKBOX, 0};
    case TWidgetKind::RadioButton:
        return {L"BUTTON", child | WS_TABSTOP | BS_RADIOBUTTON, 0};
    case TWidgetKind::Edit:
        return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case TWidgetKind::Memo:
        return {L"EDIT",
                child | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL,
                WS_EX_CLIENTEDGE};
    case TWidgetKind::ComboBox:
        return {L"COMBOBOX", child | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 0};
    case TWidgetKind::ProgressBar:
        break;
    }
    return {PROGRESS_CLASSW, child | PBS_SMOOTH, 0};
}

// A box of a design width is on the screen at least one pixel less wide than the width scaled,
// wherever it is placed (its edges round): text measured for it breaks its lines there.
int WrapWidth(int design, const TDpiScale& dpi) {
    // At 144 DPI a design width of 100 gives 150 - 1 = 149 pixels. Zero, which means no wrapping,
    // stays zero, and a scaled width never falls below one pixel.
    return dpi.Unscaled() || design == 0 ? design : std::max(dpi.ToScreen(design) - 1, 1);
}

} // namespace

// Stands for one running timer: destroying it stops the timer and takes its id off the renderer's
// list. It uses the renderer's window and list to do so, so the renderer must outlive it.
class TWin32Timer : public IRendererTimer {
public:
    TWin32Timer(TWin32Renderer& renderer, UINT_PTR id) : FRenderer(renderer), FId(id) {}
    ~TWin32Timer() override {
        KillTimer(FRenderer.FAppWindow, FId);
        FRenderer.FTimers.erase(FId);
    }

private:
    TWin32Renderer& FRenderer;
    UINT_PTR FId;
};

// Keeps the other windows disabled for as long as it lives; the member's destructor ends that
// state, so the scope must be held until the modal form is done.
class TWin32ModalScope : public IModalScope {
public:
    explicit TWin32ModalScope(HWND modal) : FDisabled(modal) {}

private:
    TDisabledWindows FDisabled;
};

// The window is made with no size and no text; the first Update supplies both. A parent's window
// must exist before its child is made.
TWin32Widget::TWin32Widget(TWin32Renderer& renderer, TWidgetKind kind, TWin32Widget* parent,
                           IWidgetEvents& events)
    : Kind(kind), Events(events), FRenderer(renderer) {
    const TWindowKind window = WindowKindOf(kind);
    // For a child window this argument is a control id, for a top-level window a menu handle, so a
    // form passes none and each control takes the next number.
    const auto id = kind == TWidgetKind::Form
                        ? HMENU{}
                        : reinterpret_cast<HMENU>(static_cast<INT_PTR>(renderer.FNextControlId++));
    FHandle =
        CreateWindowExW(window.ExStyle, window.Class, L"", window.Style, 0, 0, 0, 0,
                        parent ? parent->FHandle : nullptr, id, GetModuleHandleW(nullptr), nullptr);
    if (!FHandle)
        throw Exception(LastErrorText(u"Cannot create the window of class", FromW(window.Class)));
    SetPropW(FHandle, WidgetProperty, this);
    if (kind == TWidgetKind::Form) {
        ShowProgramIcon(FHandle);
        // Read once the window exists, since the DPI depends on the screen it is on; later changes
        // come through DpiChanged.
        FDpi = WindowDpi(FHandle);
    }
}

// The property goes first, so that the messages DestroyWindow sends no longer reach this
// half-destroyed widget. The handle is null if WM_NCDESTROY has already been handled.
TWin32Widget::~TWin32Widget() {
    if (FHandle) {
        RemovePropW(FHandle, WidgetProperty);
        DestroyWindow(FHandle);
    }
}

// Gives null for a null handle and for windows that are not widgets, so callers can pass whatever
// handle a message carries.
TWin32Widget* TWin32Widget::FromHandle(HWND handle) {
    return handle ? static_cast<TWin32Widget*>(GetPropW(handle, WidgetProperty)) : nullptr;
}

// Only a form stores a DPI; a control asks the form at its root, so one change on the form serves
// all its controls. The comparison with this stops a control that is its own root from calling
// itself without end.
TDpiScale TWin32Widget::Dpi() const {
    if (Kind == TWidgetKind::Form)
        return FDpi;
    const TWin32Widget* form = FromHandle(GetAncestor(FHandle, GA_ROOT));
    return form && form != this ? form->Dpi() : WindowDpi(FHandle);
}

// The state shown is noted before the window hears of it, so that the notifications the change
// causes (EN_CHANGE, WM_WINDOWPOSCHANGED) are not taken for the user's doing.
void TWin32Widget::Update(const TWidgetState& state) {
    const TWidgetState old = FShown;
    // The first time there is nothing valid to compare with, so each property is sent even if it
    // equals the default.
    const bool all = FFirstUpdate;
    FFirstUpdate = false;
    FShown = state;
    if (all || !(old.Bounds == state.Bounds))
        ApplyBounds(state);
    // Text the user typed is already in FShown through Notified, so when the program hands the
    // same text back the window is left alone and the caret does not jump. A drop-down list shows
    // its selected item and a progress bar has no caption.
    if ((all || old.Text != state.Text) && Kind != TWidgetKind::ComboBox &&
        Kind != TWidgetKind::ProgressBar)
        SetWindowTextW(FHandle, W(state.Text));
    if (all || !(old.Font == state.Font))
        ApplyFont(state);
    // Asked before the window is disabled or hidden, because hiding moves the focus away and the
    // answer would then be lost.
    const bool focused = HasFocusWithin(FHandle);
    if (all || old.Enabled != state.Enabled)
        EnableWindow(FHandle, state.Enabled);
    // Colours are not stored in the window: it asks for them while painting, so a repaint is
    // enough to show new ones.
    if (!all && (old.Color != state.Color || old.Font.Color != state.Font.Color))
        InvalidateRect(FHandle, nullptr, TRUE);
    ApplyKindState(old, state, all);
    // Visibility comes after the other properties, so a window appears with its final place, text
    // and contents.
    if (all || old.Visible != state.Visible)
        ApplyVisible(state.Visible);
    if (focused && Kind != TWidgetKind::Form && (!state.Visible || !state.Enabled))
        PostMessageW(GetAncestor(FHandle, GA_ROOT), FocusLostMessage, 0, 0);
}

// A form's width and height are those of its client area, while its left and top are those of the
// outer frame. A form of 200 by 100 at 144 DPI gets a client area of 300 by 150, with the frame
// added around it.
void TWin32Widget::ApplyBounds(const TWidgetState& state) {
    const TDpiScale dpi = Dpi();
    constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (Kind == TWidgetKind::Form) {
        const TRect& bounds = state.Bounds;
        const RECT outer =
            FrameAround({0, 0, dpi.ToScreen(bounds.Width), dpi.ToScreen(bounds.Height)},
                        TWin32Renderer::FormStyle, TWin32Renderer::FormExStyle, dpi);
        SetWindowPos(FHandle, nullptr, dpi.ToScreen(bounds.Left), dpi.ToScreen(bounds.Top),
                     outer.right - outer.left, outer.bottom - outer.top, flags);
        return;
    }
    TRect bounds = state.Bounds;
    // The window height of a drop-down list includes the open list: a field of 20 design pixels is
    // given 20 + 200 = 220.
    if (Kind == TWidgetKind::ComboBox)
        bounds.Height += DropDownHeight;
    const TRect screen = dpi.ToScreen(bounds);
    SetWindowPos(FHandle, nullptr, screen.Left, screen.Top, screen.Width, screen.Height, flags);
}

// The handle belongs to the font cache, so neither the control nor the widget frees it.
void TWin32Widget::ApplyFont(const TWidgetState& state) {
    SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(state.Font, Dpi())),
                 TRUE);
}

// EnumChildWindows also visits the controls inside containers, so one pass reaches them all. The
// design state in FShown has not changed, only its scale, so it is applied again as it is.
// Returning TRUE keeps the enumeration going.
BOOL CALLBACK TWin32Widget::RescaleChild(HWND child, LPARAM) {
    if (TWin32Widget* widget = FromHandle(child)) {
        widget->ApplyBounds(widget->FShown);
        widget->ApplyFont(widget->FShown);
    }
    return TRUE;
}

// The form takes the rectangle the system suggests for the new screen; its controls are placed
// and lettered anew at the new DPI, from the form down.
void TWin32Widget::DpiChanged(int dpi, const RECT& suggested) {
    // Set before the window moves: SetWindowPos sends WM_WINDOWPOSCHANGED, which converts the new
    // position with FDpi, and the controls read the same value when they are rescaled.
    FDpi = TDpiScale(dpi);
    FRenderer.FMeasureDpi = FDpi;
    SetWindowPos(FHandle, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Called once measuring uses the new DPI and before the controls are rescaled, so that a
    // layout changed in the handler is the one applied below.
    Events.ScreenChanged();
    EnumChildWindows(FHandle, RescaleChild, 0);
    RedrawWindow(FHandle, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TWin32Widget::ApplyKindState(const TWidgetState& old, const TWidgetState& state, bool all) {
    switch (Kind) {
    case TWidgetKind::Button:
        if (all || old.Default != state.Default)
            SendMessageW(FHandle, BM_SETSTYLE, state.Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                         TRUE);
        break;
    case TWidgetKind::CheckBox:
    case TWidgetKind::RadioButton:
        if (all || old.Checked != state.Checked)
            SendMessageW(FHandle, BM_SETCHECK, state.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case TWidgetKind::Edit:
        if (all || old.PasswordChar != state.PasswordChar) {
            SendMessageW(FHandle, EM_SETPASSWORDCHAR, state.PasswordChar, 0);
            InvalidateRect(FHandle, nullptr, TRUE);
        }
        // An edit has the read-only state in common with a memo.
        [[fallthrough]];
    case TWidgetKind::Memo:
        if (all || old.ReadOnly != state.ReadOnly)
            SendMessageW(FHandle, EM_SETREADONLY, state.ReadOnly, 0);
        break;
    case TWidgetKind::ComboBox:
        if (all || old.Items != state.Items) {
            SendMessageW(FHandle, CB_RESETCONTENT, 0, 0);
            for (const auto& item : state.Items)
                SendMessageW(FHandle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item)));
        }
        // Refilling the list clears its selection, so the index is sent again even when it is the
        // same number as before. An index of -1 leaves nothing selected.
        if (all || old.Items != state.Items || old.ItemIndex != state.ItemIndex)
            SendMessageW(FHandle, CB_SETCURSEL, static_cast<WPARAM>(state.ItemIndex), 0);
        break;
    case TWidgetKind::ProgressBar:
        // The range goes before the position, which the bar limits to its range: moving from
        // 0..100 to 0..200 with position 150 would otherwise stop at 100.
        if (all || old.Min != state.Min || old.Max != state.Max)
            SendMessageW(FHandle, PBM_SETRANGE32, static_cast<WPARAM>(state.Min), state.Max);
        if (all || old.Position != state.Position)
            SendMessageW(FHandle, PBM_SETPOS, static_cast<WPARAM>(state.Position), 0);
        break;
    case TWidgetKind::Form:
        if (all || old.TopMost != state.TopMost)
            SetWindowPos(FHandle, state.TopMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        break;
    case TWidgetKind::Container:
        break;
    }
}

// A form shown while another window of the program is active belongs to that window: it
// stays above it and has no taskbar button of its own.
void TWin32Widget::ApplyVisible(bool visible) {
    if (Kind != TWidgetKind::Form) {
        // Shown without activation, so a control that appears does not disturb the active window.
        ShowWindow(FHandle, visible ? SW_SHOWNA : SW_HIDE);
        return;
    }
    if (!visible) {
        ShowWindow(FHandle, SW_HIDE);
        return;
    }
    HWND active = GetActiveWindow();
    // A form that is already active is left out, since a window cannot own itself.
    if (active && active != FHandle)
        SetWindowLongPtrW(FHandle, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(active));
    ShowWindow(FHandle, SW_SHOW);
    SetForegroundWindow(FHandle);
}

// Only marks the area; the painting happens when WM_PAINT is next processed, and several calls
// before that are joined into one.
void TWin32Widget::Invalidate(const TRect& design) {
    const TRect area = Dpi().ToScreen(design);
    const RECT rect{area.Left, area.Top, area.Right(), area.Bottom()};
    InvalidateRect(FHandle, &rect, FALSE);
}

// Unlike Invalidate, paints before it returns, child windows included, so progress can be seen
// while no messages are being processed.
void TWin32Widget::Repaint(const TRect& design) {
    const TRect area = Dpi().ToScreen(design);
    const RECT rect{area.Left, area.Top, area.Right(), area.Bottom()};
    RedrawWindow(FHandle, &rect, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TWin32Widget::BringToFront() {
    // A form is also activated by this; a control only changes its place among its siblings.
    SetWindowPos(FHandle, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | (Kind == TWidgetKind::Form ? 0 : SWP_NOACTIVATE));
}

// The control is always noted on its form, but takes the focus at once only if that form is
// active. Otherwise RestoreFocus gives it the focus when the form is next activated, without
// pulling the user out of another window.
void TWin32Widget::Focus() {
    HWND root = GetAncestor(FHandle, GA_ROOT);
    if (TWin32Widget* form = FromHandle(root))
        form->FFocus = FHandle;
    if (GetActiveWindow() == root)
        SetFocus(FHandle);
}

// The system gives a hidden control's focus to its parent, which a keyboard user cannot work.
bool TWin32Widget::FocusUsable() const {
    // The focus counts as usable when it is on one of the form's tab stops; on the form itself or
    // nowhere it does not.
    const std::vector<HWND> stops = TabStops(FHandle);
    return std::find(stops.begin(), stops.end(), GetFocus()) != stops.end();
}

void TWin32Widget::RestoreFocus() {
    HWND target = FFocus;
    // The remembered control may have been destroyed, hidden or disabled since it was noted; then
    // the form's keyboard home is used. If there is none either, the focus stays where it is.
    if (!target || !IsWindow(target) || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = KeyboardHome(FHandle);
    if (target)
        SetFocus(target);
}

// Receives the notification codes that the parent window got in WM_COMMAND for this control. What
// the user changed is written to FShown before the event is raised, so an Update called from the
// handler compares with what the window really shows.
void TWin32Widget::Notified(WORD code) {
    switch (Kind) {
    case TWidgetKind::Button:
    case TWidgetKind::CheckBox:
    case TWidgetKind::RadioButton:
        if (code == BN_CLICKED)
            Events.UserClicked();
        break;
    case TWidgetKind::Edit:
    case TWidgetKind::Memo:
        if (code == EN_CHANGE) {
            const std::u16string text = WindowText(FHandle);
            // SetWindowTextW causes EN_CHANGE as well. Update has stored its text by then, so the
            // two are equal and no edit is reported.
            if (text != FShown.Text) {
                FShown.Text = text;
                Events.UserEdited(text);
            }
        }
        break;
    case TWidgetKind::ComboBox:
        if (code == CBN_SELCHANGE) {
            const int index = static_cast<int>(SendMessageW(FHandle, CB_GETCURSEL, 0, 0));
            FShown.ItemIndex = index;
            Events.UserChose(index);
        }
        break;
    default:
        break;
    }
}

// Check boxes and options show their parent's colour, edits their own; the text takes the
// control's font colour.
LRESULT TWin32Widget::ControlColors(UINT message, HDC dc, HWND control) {
    // The message comes to the parent, so this widget is the container or form and child is the
    // control to be coloured. A control that is not a widget gets the system's colours.
    const TWin32Widget* child = FromHandle(control);
    if (!child)
        return DefWindowProcW(FHandle, message, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    const bool ownColor = child->Kind == TWidgetKind::Edit || child->Kind == TWidgetKind::Memo ||
                          child->Kind == TWidgetKind::ComboBox;
    TColor back = ownColor ? child->FShown.Color : FShown.Color;
    // An edit without a colour of its own falls back to that of its parent.
    if (back == clNone)
        back = FShown.Color;
    SetTextColor(dc, ColorRef(child->FShown.Font.Color));
    SetBkColor(dc, ColorRef(back));
    // The control paints its background with the returned brush. It comes from the cache and must
    // stay valid after this call, so it is not one made for the occasion.
    return reinterpret_cast<LRESULT>(BrushHandle(back));
}

// Painted into a bitmap first, so that the background and the captions over it never flicker.
void TWin32Widget::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(FHandle, &paint);
    RECT client;
    GetClientRect(FHandle, &client);
    HDC memory = CreateCompatibleDC(dc);
    // At least one pixel each way, so an empty client area still gets a usable bitmap.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1),
                                            std::max<LONG>(client.bottom, 1));
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const RECT& area = paint.rcPaint;
    {
        // The block ends the canvas before the bitmap is copied and the memory context is taken
        // apart, since the canvas works on that context.
        const TDpiScale dpi = Dpi();
        TWin32Canvas canvas(memory, dpi);
        // The design pixels that cover the area, with a pixel to spare for the rounding.
        const int left = dpi.ToDesign(area.left) - 1;
        // At 144 DPI an area that starts at pixel 30 starts at 30 * 96 / 144 = 20 in the design,
        // less one is 19. The width is counted from there, so an end at 40 gives 21.
        const int top = dpi.ToDesign(area.top) - 1;
        const TSize end = dpi.ExtentToDesign({area.right, area.bottom});
        Events.PaintRequested(canvas, {left, top, end.Width - left, end.Height - top});
    }
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory,
           area.left, area.top, SRCCOPY);
    // A bitmap cannot be deleted properly while it is selected, so the old one is put back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(FHandle, &paint);
}

// Handles messages for forms and containers, whose classes use ToolkitWindowProc; the system
// controls keep their own procedures and are heard through their parent. A case that returns has
// dealt with the message, one that breaks also lets the system handle it.
LRESULT TWin32Widget::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // Commands that do not come from a control carry a null handle here and are dropped.
        if (TWin32Widget* child = FromHandle(reinterpret_cast<HWND>(lParam)))
            child->Notified(HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        return ControlColors(message, reinterpret_cast<HDC>(wParam),
                             reinterpret_cast<HWND>(lParam));
    case WM_ERASEBKGND:
        // Says the background is done: Paint copies over the whole invalid area, and erasing first
        // would flicker.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_CLOSE:
        // The window is not destroyed here; closing is left to the handler of the event.
        Events.UserClosing();
        return 0;
    case WM_ACTIVATE:
        // A form that loses activation remembers which control had the focus, and one that gains
        // it puts the focus back. Returning 0 matters: the default handling would set the focus to
        // the form itself.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(FHandle, focus))
                FFocus = focus;
        } else {
            RestoreFocus();
        }
        return 0;
    case WM_WINDOWPOSCHANGED:
        if (Kind == TWidgetKind::Form) {
            const auto& position = *reinterpret_cast<const WINDOWPOS*>(lParam);
            const int left = FDpi.ToDesign(position.x);
            const int top = FDpi.ToDesign(position.y);
            // Only a real move in design units is reported. A move made by Update finds its
            // position in FShown already; one made by the user is stored there before the event,
            // so it is not sent back to the window.
            if (!(position.flags & SWP_NOMOVE) &&
                (left != FShown.Bounds.Left || top != FShown.Bounds.Top)) {
                FShown.Bounds.Left = left;
                FShown.Bounds.Top = top;
                Events.UserMoved(left, top);
            }
        }
        break;
    case FocusLostMessage:
        // The message was posted, so things may have changed meanwhile: nothing is done if the
        // form is no longer active or the focus has found a usable control.
        if (GetActiveWindow() == FHandle && !FocusUsable())
            FocusControl(KeyboardHome(FHandle));
        return 0;
    case DpiChangedMessage:
        if (Kind == TWidgetKind::Form) {
            // The low word holds the new DPI, and lParam points to the rectangle suggested for it.
            DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        }
        break;
    case WM_NCDESTROY:
        // The last message a window gets. It comes here when the window was destroyed other than
        // by the widget's destructor, which then finds a null handle and has nothing to destroy.
        RemovePropW(FHandle, WidgetProperty);
        FHandle = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(FHandle, message, wParam, lParam);
}

TWin32Renderer::TWin32Renderer() : FMeasureDpi(SystemDpi()) {
    // Without the common controls the progress bar's window cannot be made, which reports it.
    if (auto* const initialize = SystemFunction<decltype(InitCommonControlsEx)>(
            L"comctl32.dll", "InitCommonControlsEx")) {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
        initialize(&controls);
    }
    RegisterWindowClass(FormClass, ToolkitWindowProc, CS_HREDRAW | CS_VREDRAW);
    RegisterWindowClass(ContainerClass, ToolkitWindowProc, CS_HREDRAW | CS_VREDRAW);
    RegisterWindowClass(AppClass, AppWindowProc, 0);
    // A message-only window, never shown: it receives the timer messages and the posts from Wake.
    FAppWindow = CreateWindowExW(0, AppClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (!FAppWindow)
        throw Exception(LastErrorText(u"Cannot create the window of class", FromW(AppClass)));
    // Set after creation, so AppWindowProc sees a null pointer for the messages sent during it and
    // leaves those to the system.
    SetWindowLongPtrW(FAppWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TWin32Renderer::~TWin32Renderer() {
    DestroyWindow(FAppWindow);
}

LRESULT CALLBACK TWin32Renderer::AppWindowProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    auto* renderer = reinterpret_cast<TWin32Renderer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (renderer && message == WM_TIMER) {
        // A timer stopped after its message was queued is gone from the list.
        const auto found = renderer->FTimers.find(wParam);
        if (found != renderer->FTimers.end())
            found->second->TimerElapsed();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<IWidget> TWin32Renderer::CreateWidget(TWidgetKind kind, IWidget* parent,
                                                      IWidgetEvents& events) {
    // A null parent stays null through the cast, which makes a top-level window.
    return std::make_unique<TWin32Widget>(*this, kind, dynamic_cast<TWin32Widget*>(parent), events);
}

std::unique_ptr<IRendererTimer> TWin32Renderer::StartTimer(unsigned intervalMs,
                                                           ITimerEvents& events) {
    // Ids are counted upwards, not reused, so a late message of a stopped timer cannot reach a
    // newer one.
    const UINT_PTR id = FNextTimer++;
    if (!SetTimer(FAppWindow, id, intervalMs, nullptr))
        throw Exception(LastErrorText(u"Cannot start the timer", u""));
    // Listed only after the timer has started, so a failure leaves no entry behind. The events
    // object is kept by address and must live until the returned timer is destroyed.
    FTimers[id] = &events;
    return std::make_unique<TWin32Timer>(*this, id);
}

std::unique_ptr<IModalScope> TWin32Renderer::BeginModal(IWidget& form) {
    // The cast is unchecked: the form must be a widget that this renderer type created.
    return std::make_unique<TWin32ModalScope>(static_cast<TWin32Widget&>(form).Handle());
}

// Enter and Escape go to the form's buttons: a focused push button takes Enter itself, an
// editable memo and an open drop-down list keep their keys.
bool TWin32Renderer::DialogKey(const MSG& message) {
    // True means that the key is used up and must not be dispatched. Keys other than Enter, Escape
    // and Tab, and windows outside a toolkit form, are left to the steps that follow in
    // ProcessMessage.
    if (message.message != WM_KEYDOWN ||
        (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE && message.wParam != VK_TAB))
        return false;
    TWin32Widget* form = TWin32Widget::FromHandle(GetAncestor(message.hwnd, GA_ROOT));
    if (!form || form->Kind != TWidgetKind::Form)
        return false;
    if (message.wParam == VK_TAB)
        return TabKey(form->Handle(), message.hwnd);
    const bool enter = message.wParam == VK_RETURN;
    if (const TWin32Widget* target = TWin32Widget::FromHandle(message.hwnd)) {
        if (enter && target->Kind == TWidgetKind::Button) {
            // The click comes back as BN_CLICKED and so takes the same path as one made with the
            // mouse.
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
            return true;
        }
        if (enter && target->Kind == TWidgetKind::Memo && !target->Shown().ReadOnly)
            return false;
        if (target->Kind == TWidgetKind::ComboBox &&
            SendMessageW(message.hwnd, CB_GETDROPPEDSTATE, 0, 0))
            return false;
    }
    // If the form has no use for the key, false lets the message go on to the focused control.
    return form->Events.UserPressed(enter ? TDialogKey::Enter : TDialogKey::Escape);
}

// Tab and Shift+Tab go round the form's controls in the order of the page; Ctrl+Tab is left to
// the control.
bool TWin32Renderer::TabKey(HWND form, HWND from) {
    // A negative key state means that the key is down.
    if (GetKeyState(VK_CONTROL) < 0)
        return false;
    if (HWND next = NextTabStop(form, from, GetKeyState(VK_SHIFT) < 0))
        FocusControl(next);
    // Tab is used up even when there is no other control to go to, so it never reaches
    // IsDialogMessageW.
    return true;
}

// Alt and a caption's access key press that button, check box or option.
bool TWin32Renderer::AccessKeyPressed(const MSG& message) {
    if (message.message != WM_SYSCHAR || !message.hwnd)
        return false;
    const TWin32Widget* form = TWin32Widget::FromHandle(GetAncestor(message.hwnd, GA_ROOT));
    if (!form || form->Kind != TWidgetKind::Form)
        return false;
    const char16_t key = UpperAscii(static_cast<char16_t>(message.wParam));
    for (HWND control : TabStops(form->Handle())) {
        const TWin32Widget* widget = TWin32Widget::FromHandle(control);
        // The text of an edit, memo or drop-down list is content, not a caption, so an ampersand
        // in it makes no access key. Where two captions share a key, the first in tab order wins.
        if (widget->Kind != TWidgetKind::Edit && widget->Kind != TWidgetKind::Memo &&
            widget->Kind != TWidgetKind::ComboBox && AccessKey(widget->Shown().Text) == key) {
            FocusControl(control);
            SendMessageW(control, BM_CLICK, 0, 0);
            return true;
        }
    }
    return false;
}

// Takes at most one message and returns false only when the queue is empty, so a caller can repeat
// it until then and go on to WaitMessage.
bool TWin32Renderer::ProcessMessage() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    // These come before IsDialogMessageW, which would otherwise give Enter, Escape, Tab and Alt
    // keys its own dialog meaning.
    if (DialogKey(message) || AccessKeyPressed(message))
        return true;
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // Called only for windows under a toolkit widget; messages without a window, or for other
    // windows, go straight to dispatch.
    if (root && TWin32Widget::FromHandle(root) && IsDialogMessageW(root, &message))
        return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void TWin32Renderer::WaitMessage() {
    ::WaitMessage();
}

void TWin32Renderer::Wake() {
    // The message does nothing itself; its arrival in the queue ends a WaitMessage in progress.
    PostMessageW(FAppWindow, WM_NULL, 0, 0);
}

void TWin32Renderer::Sleep(unsigned ms) {
    ::Sleep(ms);
}

// Measures without drawing, at the DPI that FMeasureDpi holds: the system's at first, then that of
// the form that last changed screens. A wrap width of zero or less breaks lines only where the
// text does.
TSize TWin32Renderer::MeasureText(const TFontData& font, std::u16string_view text, int wrapWidth) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, FontHandle(font, FMeasureDpi));
    RECT rect{0, 0, WrapWidth(std::max(wrapWidth, 0), FMeasureDpi), 0};
    UINT format = DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX;
    if (wrapWidth > 0)
        format |= DT_WORDBREAK;
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()),
              &rect, format);
    // The font is only deselected, not deleted, because the cache keeps it.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return FMeasureDpi.ExtentToDesign({rect.right - rect.left, rect.bottom - rect.top});
}

TSize TWin32Renderer::FormFrame() {
    const TDpiScale dpi = SystemDpi();
    // Around an empty client area the outer rectangle is the frame alone: edges at -8, -31, 8 and
    // 8 would give 16 by 39.
    const RECT outer = FrameAround({0, 0, 0, 0}, FormStyle, FormExStyle, dpi);
    return dpi.ExtentToDesign({outer.right - outer.left, outer.bottom - outer.top});
}

// The size of the main screen in design units: 1920 pixels at 144 DPI are 1280.
TSize TWin32Renderer::ScreenSize() {
    const TDpiScale dpi = SystemDpi();
    return {dpi.ToDesign(GetSystemMetrics(SM_CXSCREEN)),
            dpi.ToDesign(GetSystemMetrics(SM_CYSCREEN))};
}
