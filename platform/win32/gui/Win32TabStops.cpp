/*
 * Reads the form's live window tree on each call, so the answer follows what is visible, enabled
 * and placed where at that moment. CollectTabStops sorts one level of windows by position and
 * descends into those that are not stops; NextTabStop and KeyboardHome choose from the flat list
 * it builds. That list holds toolkit widgets only, so their handles are looked up without a null
 * check.
 */
#include "platform/win32/gui/Win32TabStops.h"

#include "platform/port/TabOrder.h"
#include "platform/win32/gui/Win32Renderer.h"

#include <algorithm>

namespace {

void CollectTabStops(HWND parent, std::vector<HWND>& stops) {
    std::vector<HWND> children;
    std::vector<TRect> boxes;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (const TWin32Widget* widget = TWin32Widget::FromHandle(child);
            widget && IsWindowVisible(child) && IsWindowEnabled(child)) {
            children.push_back(child);
            // Filled in step with children, so an index from ReadingOrder fits both.
            boxes.push_back(widget->Shown().Bounds);
        }
    for (const std::size_t index : ReadingOrder(boxes)) {
        HWND child = children[index];
        if (TWin32Widget::FromHandle(child)->Shown().TabStop)
            stops.push_back(child);
        else
            CollectTabStops(child, stops);
    }
}

} // namespace

std::vector<HWND> TabStops(HWND form) {
    std::vector<HWND> stops;
    CollectTabStops(form, stops);
    return stops;
}

HWND NextTabStop(HWND form, HWND from, bool backward) {
    const std::vector<HWND> stops = TabStops(form);
    if (stops.empty())
        return nullptr;
    const auto at = std::find(stops.begin(), stops.end(), from);
    const std::size_t count = stops.size();
    // A control that is no longer a stop, such as a disabled one, starts from an end.
    if (at == stops.end())
        return backward ? stops.back() : stops.front();
    const auto index = static_cast<std::size_t>(at - stops.begin());
    // Adding count first keeps the unsigned index from wrapping: of 3 stops, back from 0 gives (0
    // + 3 - 1) % 3 = 2.
    return stops[backward ? (index + count - 1) % count : (index + 1) % count];
}

HWND KeyboardHome(HWND form) {
    const std::vector<HWND> stops = TabStops(form);
    const auto kindOf = [](HWND control) { return TWin32Widget::FromHandle(control)->Kind; };
    for (HWND control : stops)
        if (kindOf(control) != TWidgetKind::Button)
            return control;
    for (HWND control : stops)
        if (TWin32Widget::FromHandle(control)->Shown().Default)
            return control;
    return stops.size() == 1 ? stops.front() : form;
}

void FocusControl(HWND control) {
    SetFocus(control);
    const TWin32Widget* widget = TWin32Widget::FromHandle(control);
    if (widget && widget->Kind == TWidgetKind::Edit)
        SendMessageW(control, EM_SETSEL, 0, -1);
}
