#pragma once
// Page control and progress bar.

#include "toolkit/forms/Controls.h"

class TPageControl;

// A page of a page control; it fills the page control and shows while it is the active page.
class TTabSheet : public TWinControl {
public:
    TTabSheet(TPageControl* pageControl, std::u16string_view name,
              std::u16string_view caption = {});

    int PageIndex() const;
};

// Pages shown one at a time, without tabs: the program moves between them.
class TPageControl : public TWinControl {
public:
    TPageControl(TWinControl* parent, std::u16string_view name, int left, int top, int width,
                 int height);

    // -1 or a position outside the pages shows no page.
    TProperty<int> ActivePageIndex{this, 0};

    int PageCount() const;
    TTabSheet& Pages(int index) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(const TTabSheet& page);

protected:
    void Changed(const void* property) override;

private:
    std::vector<TTabSheet*> PageList() const;
    void FocusActivePage();
};

class TProgressBar : public TWinControl {
public:
    TProgressBar(TWinControl* parent, std::u16string_view name, int left, int top, int width,
                 int height);

    TProperty<int> Min{this, 0};
    TProperty<int> Max{this, 100};
    TProperty<int> Position{this, 0};

protected:
    void FillState(TWidgetState& state) const override;
};
