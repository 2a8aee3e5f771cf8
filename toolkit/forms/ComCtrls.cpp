/*
 * Implements a page control without tabs and a progress bar on top of TWinControl. The pages are
 * the tab sheets among the page control's child controls, so their numbers follow construction
 * order and no separate list is kept. Assigning ActivePageIndex runs Changed, which shows the
 * matching page, hides the others and then moves the focus into it.
 */
#include "toolkit/forms/ComCtrls.h"

#include "core/Errors.h"
#include "core/Format.h"

TTabSheet::TTabSheet(TPageControl* pageControl, std::u16string_view name,
                     std::u16string_view caption)
    : TWinControl(pageControl, name, TWidgetKind::Container) {
    SetBounds(0, 0, pageControl->Width, pageControl->Height);
    Caption = std::u16string(caption);
    // The base constructor has already added this sheet to the parent's controls, so PageIndex
    // finds it: with ActivePageIndex at 0 the first sheet built starts visible and the second
    // hidden.
    Visible = PageIndex() == pageControl->ActivePageIndex;
}

int TTabSheet::PageIndex() const {
    int index = 0;
    for (TControl* control : Parent()->Controls()) {
        if (control == this)
            return index;
        // Other controls between the sheets don't count: for sheet, panel, sheet the last one is
        // page 1.
        if (dynamic_cast<TTabSheet*>(control))
            ++index;
    }
    return -1;
}

TPageControl::TPageControl(TWinControl* parent, std::u16string_view name, int left, int top,
                           int width, int height)
    : TWinControl(parent, name, TWidgetKind::Container) {
    SetBounds(left, top, width, height);
}

std::vector<TTabSheet*> TPageControl::PageList() const {
    std::vector<TTabSheet*> pages;
    for (TControl* control : Controls())
        if (auto* page = dynamic_cast<TTabSheet*>(control))
            pages.push_back(page);
    return pages;
}

int TPageControl::PageCount() const {
    return static_cast<int>(PageList().size());
}

TTabSheet& TPageControl::Pages(int index) const {
    const auto pages = PageList();
    if (index < 0 || index >= static_cast<int>(pages.size()))
        throw Exception(Format(u"List index out of bounds (%d)", {index}));
    return *pages[static_cast<std::size_t>(index)];
}

TTabSheet* TPageControl::ActivePage() const {
    const auto pages = PageList();
    const int index = ActivePageIndex;
    return index >= 0 && index < static_cast<int>(pages.size())
               ? pages[static_cast<std::size_t>(index)]
               : nullptr;
}

void TPageControl::SetActivePage(const TTabSheet& page) {
    // The index is counted within the page's own parent, so the page has to belong to this
    // control.
    ActivePageIndex = page.PageIndex();
}

void TPageControl::Changed(const void* property) {
    TWinControl::Changed(property);
    const auto pages = PageList();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Properties are told apart by address. An index outside the pages matches none, which
        // hides them all.
        if (property == &ActivePageIndex)
            pages[i]->Visible = static_cast<int>(i) == ActivePageIndex;
        if (property == &Width || property == &Height)
            pages[i]->SetBounds(0, 0, Width, Height);
    }
    // Comes after the loop because Usable is true only once the new page is visible.
    if (property == &ActivePageIndex)
        FocusActivePage();
}

// A page that is shown takes the keyboard to its first field, as a user expects of a wizard.
void TPageControl::FocusActivePage() {
    if (TTabSheet* page = ActivePage(); page && IsLoaded() && page->Usable())
        if (TWinControl* first = page->FirstTabStop())
            first->SetFocus();
}

TProgressBar::TProgressBar(TWinControl* parent, std::u16string_view name, int left, int top,
                           int width, int height)
    : TWinControl(parent, name, TWidgetKind::ProgressBar) {
    SetBounds(left, top, width, height);
}

void TProgressBar::FillState(TWidgetState& state) const {
    TWinControl::FillState(state);
    state.Min = Min;
    state.Max = Max;
    state.Position = Position;
}
