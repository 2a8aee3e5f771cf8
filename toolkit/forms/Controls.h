#pragma once
// Components and controls of the form toolkit. A control is a plain object holding its state
// (position, size, anchors, caption, visibility, font); windowed controls are shown by a
// widget of the bound renderer, graphic controls (labels, pictures) are painted by their parent.
// Controls are members of their form, declared after their parent; the form's construction
// creates their widgets once it has finished (see CreateForm).

#include "platform/port/Renderer.h"
#include "toolkit/forms/Graphics.h"
#include "toolkit/forms/Property.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using TNotifyEvent = std::function<void()>;

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

class TForm;
class TWinControl;

// Something a form owns, found by its name.
class TComponent {
public:
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent();

    const std::u16string Name;
    TComponent* Owner() const { return FOwner; }
    // The owned component of that name, or nullptr.
    TComponent* FindComponent(std::u16string_view name) const;
    const std::vector<TComponent*>& Components() const { return FComponents; }

    // The owner has been constructed: widgets and timers start.
    virtual void Loaded();
    bool IsLoaded() const { return FLoaded; }

protected:
    TComponent(TComponent* owner, std::u16string_view name);

private:
    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
    bool FLoaded = false;
};

class TControl : public TComponent, public TPropertyOwner {
public:
    ~TControl() override;

    TProperty<int> Left{this, 0};
    TProperty<int> Top{this, 0};
    TProperty<int> Width{this, 0};
    TProperty<int> Height{this, 0};
    // Edges whose distance to the parent's edge stays fixed when the parent is resized.
    TProperty<TAnchors> Anchors{this, akLeft | akTop};
    TProperty<std::u16string> Caption{this};
    TProperty<bool> Visible{this, true};
    TProperty<bool> Enabled{this, true};
    // Follows the parent's font while ParentFont is true; setting it clears ParentFont.
    TFont Font{this};
    TProperty<bool> ParentFont{this, true};
    // clNone: the parent's colour shows.
    TProperty<TColor> Color{this, clNone};

    TWinControl* Parent() const { return FParent; }
    TForm* ParentForm() const;
    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {Left, Top, Width, Height}; }
    TRect ClientRect() const { return {0, 0, Width, Height}; }
    // Visible, and so are all its parents.
    bool Showing() const;
    // Showing and enabled with all its parents: the user can operate it.
    bool Usable() const;

    // Paints the control again at the next occasion, or at once.
    virtual void Invalidate() = 0;
    virtual void Repaint() = 0;

protected:
    TControl(TWinControl* parent, std::u16string_view name);
    // Reacts to a property's new value; overrides call the inherited one.
    virtual void Changed(const void* property);

private:
    friend class TWinControl;
    TWinControl* FParent;
    bool FInheritingFont = false;
    void PropertyChanged(const void* property) final;
    void InheritFont();
};

// A control with a widget of its own; parent of other controls.
class TWinControl : public TControl, public IWidgetEvents {
public:
    ~TWinControl() override;

    const std::vector<TControl*>& Controls() const { return FControls; }
    IWidget* Widget() const { return FWidget.get(); }
    // Size of the area its children are placed in.
    virtual TSize ClientSize() const { return {Width, Height}; }
    void BringToFront();
    void SetFocus();
    // The first control inside this one, in the keyboard's order (rows from the top, each from
    // the left), that the user can operate and Tab stops at; nullptr when there is none.
    TWinControl* FirstTabStop();
    void Invalidate() override;
    void Repaint() override;
    void Loaded() override;

protected:
    TWinControl(TWinControl* parent, std::u16string_view name, TWidgetKind kind);
    void Changed(const void* property) override;
    // What the widget shows; overrides add the fields of their kind.
    virtual void FillState(TWidgetState& state) const;
    // Paints the control's own surface before its graphic children.
    virtual void PaintWindow(ICanvas& canvas);
    void PaintRequested(ICanvas& canvas, const TRect& area) override;

private:
    friend class TControl;
    TWidgetKind FKind;
    std::unique_ptr<IWidget> FWidget;
    std::vector<TControl*> FControls;
    TSize FAnchorBase;
    void UpdateWidget();
    void ApplyAnchors();
};

// A control without a window of its own, painted by its parent.
class TGraphicControl : public TControl {
public:
    virtual void Paint(ICanvas& canvas) = 0;
    void Invalidate() override;
    void Repaint() override;
    void Loaded() override;

protected:
    TGraphicControl(TWinControl* parent, std::u16string_view name);
    void Changed(const void* property) override;

private:
    TRect FPaintedBounds;
};

// A windowed control that paints itself.
class TCustomControl : public TWinControl {
protected:
    TCustomControl(TWinControl* parent, std::u16string_view name);
    // Fills the control with its colour.
    virtual void Paint(ICanvas& canvas);
    void PaintWindow(ICanvas& canvas) override;
};
