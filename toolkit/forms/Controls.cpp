/*
 * Holds the component tree and turns property changes into layout, widget updates and painting.
 * Constructors register each control with its owner and parent; Loaded later creates the widget
 * under the parent's, so parents have to be loaded before their children. From then on a change
 * passes through PropertyChanged to the Changed overrides, where a windowed control moves its
 * anchored children and sends its whole state to its widget, and a graphic control invalidates
 * areas of its parent's widget.
 */
#include "toolkit/forms/Controls.h"

#include "platform/port/TabOrder.h"
#include "toolkit/forms/Forms.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner, std::u16string_view name) : Name(name), FOwner(owner) {
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
    if (FOwner)
        std::erase(FOwner->FComponents, this);
}

TComponent* TComponent::FindComponent(std::u16string_view name) const {
    for (TComponent* component : FComponents)
        if (SameText(component->Name, name))
            return component;
    return nullptr;
}

void TComponent::Loaded() {
    FLoaded = true;
}

// A control belongs to the form it is placed on: its parent's owner, or the parent itself
// when the parent is the form.
TControl::TControl(TWinControl* parent, std::u16string_view name)
    : TComponent(parent ? (parent->Owner() ? parent->Owner() : parent) : nullptr, name),
      FParent(parent) {
    if (FParent) {
        FParent->FControls.push_back(this);
        // Inside this constructor Changed still resolves to TControl's own, so copying the font
        // reaches no derived override.
        InheritFont();
    }
}

TControl::~TControl() {
    if (FParent)
        std::erase(FParent->FControls, this);
}

TForm* TControl::ParentForm() const {
    const TControl* control = this;
    while (control->FParent)
        control = control->FParent;
    return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

bool TControl::Showing() const {
    return Visible && (!FParent || FParent->Showing());
}

bool TControl::Usable() const {
    for (const TControl* control = this; control; control = control->FParent)
        if (!control->Enabled)
            return false;
    return Showing();
}

void TControl::Changed(const void* property) {
    (void)property;
}

void TControl::PropertyChanged(const void* property) {
    // A font set by the program detaches the control from its parent's; the flag tells that apart
    // from the copy made by InheritFont, which has to leave ParentFont true.
    if (property == &Font && !FInheritingFont)
        ParentFont.Store(false);
    if (property == &ParentFont && ParentFont)
        InheritFont();
    Changed(property);
}

void TControl::InheritFont() {
    if (!FParent)
        return;
    FInheritingFont = true;
    Font = FParent->Font;
    FInheritingFont = false;
}

TWinControl::TWinControl(TWinControl* parent, std::u16string_view name, TWidgetKind kind)
    : TControl(parent, name), FKind(kind) {
    Color.Store(clBtnFace);
}

// The children, members declared after this control, are gone before its widget.
TWinControl::~TWinControl() = default;

void TWinControl::Loaded() {
    TControl::Loaded();
    FWidget = Port<IRenderer>().CreateWidget(FKind, Parent() ? Parent()->Widget() : nullptr, *this);
    // Anchoring measures from the size at load time, so resizing the parent before this moves no
    // children.
    FAnchorBase = ClientSize();
    UpdateWidget();
}

void TWinControl::Changed(const void* property) {
    TControl::Changed(property);
    // Runs even before loading, so that children already have the inherited font; a child's own
    // font change carries it further down.
    if (property == &Font)
        for (TControl* control : FControls)
            if (control->ParentFont)
                control->InheritFont();
    if (!IsLoaded())
        return;
    ApplyAnchors();
    UpdateWidget();
}

void TWinControl::FillState(TWidgetState& state) const {
    state.Name = Name;
    state.Bounds = BoundsRect();
    state.Text = Caption;
    state.Visible = Visible;
    state.Enabled = Enabled;
    state.Font = Font.Data();
    state.Color = Color;
}

void TWinControl::UpdateWidget() {
    if (!FWidget)
        return;
    TWidgetState state;
    FillState(state);
    FWidget->Update(state);
}

// Anchored edges keep their distance to this control's edges; a control anchored on neither
// side of a direction keeps its centre.
void TWinControl::ApplyAnchors() {
    const TSize size = ClientSize();
    const int dx = size.Width - FAnchorBase.Width;
    const int dy = size.Height - FAnchorBase.Height;
    // Stored before any child moves, so a nested call finds no difference and doesn't shift the
    // children twice.
    FAnchorBase = size;
    if (dx == 0 && dy == 0)
        return;
    for (TControl* control : std::vector<TControl*>(FControls)) {
        const TAnchors anchors = control->Anchors;
        int left = control->Left;
        int top = control->Top;
        int width = control->Width;
        int height = control->Height;
        // With the parent growing from 200 to 260, dx is 60: a child at left 10, width 100 becomes
        // 160 wide when anchored on both sides, moves to 70 on the right only, to 40 on neither,
        // and stays put on the left only.
        if ((anchors & akLeft) && (anchors & akRight))
            width += dx;
        else if (anchors & akRight)
            left += dx;
        else if (!(anchors & akLeft))
            left += dx / 2;
        if ((anchors & akTop) && (anchors & akBottom))
            height += dy;
        else if (anchors & akBottom)
            top += dy;
        else if (!(anchors & akTop))
            top += dy / 2;
        control->SetBounds(left, top, width, height);
    }
}

void TWinControl::PaintWindow(ICanvas& canvas) {
    const TSize size = ClientSize();
    if (Color != clNone)
        canvas.FillRect({0, 0, size.Width, size.Height}, Color);
}

void TWinControl::PaintRequested(ICanvas& canvas, const TRect& area) {
    Application.Guard([&] {
        PaintWindow(canvas);
        // Windowed children fail the cast and are skipped, as they have widgets of their own;
        // later graphic children paint over earlier ones.
        for (TControl* control : FControls) {
            auto* graphic = dynamic_cast<TGraphicControl*>(control);
            if (!graphic || !graphic->Visible || !graphic->BoundsRect().Intersects(area))
                continue;
            canvas.BeginChild(graphic->BoundsRect());
            graphic->Paint(canvas);
            canvas.EndChild();
        }
    });
}

void TWinControl::BringToFront() {
    if (FWidget)
        FWidget->BringToFront();
}

void TWinControl::SetFocus() {
    if (FWidget)
        FWidget->Focus();
}

TWinControl* TWinControl::FirstTabStop() {
    std::vector<TWinControl*> children;
    std::vector<TRect> boxes;
    for (TControl* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control); child && child->Usable()) {
            // The two lists stay parallel, because ReadingOrder returns positions in boxes that
            // are used to index children.
            children.push_back(child);
            boxes.push_back(child->BoundsRect());
        }
    for (const std::size_t index : ReadingOrder(boxes)) {
        TWinControl* child = children[index];
        // Whether Tab stops at a control is read from what its FillState reports, so a scratch
        // state is filled for it. A child that is no stop is searched inside before the next one
        // is tried.
        TWidgetState state;
        child->FillState(state);
        if (state.TabStop)
            return child;
        if (TWinControl* inner = child->FirstTabStop())
            return inner;
    }
    return nullptr;
}

void TWinControl::Invalidate() {
    const TSize size = ClientSize();
    if (FWidget)
        FWidget->Invalidate({0, 0, size.Width, size.Height});
}

void TWinControl::Repaint() {
    const TSize size = ClientSize();
    if (FWidget)
        FWidget->Repaint({0, 0, size.Width, size.Height});
}

TGraphicControl::TGraphicControl(TWinControl* parent, std::u16string_view name)
    : TControl(parent, name) {}

void TGraphicControl::Loaded() {
    TControl::Loaded();
    FPaintedBounds = BoundsRect();
}

void TGraphicControl::Changed(const void* property) {
    TControl::Changed(property);
    if (!IsLoaded())
        return;
    // A move has to invalidate the old area too, or the old picture would stay there: from left 10
    // to 50, both rectangles are invalidated.
    if (!(FPaintedBounds == BoundsRect()) && Parent()->Widget())
        Parent()->Widget()->Invalidate(FPaintedBounds);
    FPaintedBounds = BoundsRect();
    Invalidate();
}

void TGraphicControl::Invalidate() {
    if (Parent()->Widget())
        Parent()->Widget()->Invalidate(BoundsRect());
}

void TGraphicControl::Repaint() {
    if (Parent()->Widget())
        Parent()->Widget()->Repaint(BoundsRect());
}

TCustomControl::TCustomControl(TWinControl* parent, std::u16string_view name)
    : TWinControl(parent, name, TWidgetKind::Container) {}

void TCustomControl::Paint(ICanvas& canvas) {
    // Named with its class because PaintWindow is overridden below to call Paint; a virtual call
    // would go round without end.
    TWinControl::PaintWindow(canvas);
}

void TCustomControl::PaintWindow(ICanvas& canvas) {
    Paint(canvas);
}
