// Visual components: a place in the window, a caption, a font, a parent; and the peer that
// shows them natively.
#pragma once

#include <string>
#include <vector>

#include "Classes.h"
#include "Graphics.h"

// What a backend attaches to a control to show it. The component tells its peer after each change
// of its own state; the peer reads that state back and mirrors it onto the native control. Changes
// mirrored this way must never come back from the native control as user actions. What the user
// did the peer reports to the component, which alone decides what it means: no peer of any
// backend decides behaviour.
class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    virtual void CaptionChanged() {}
    virtual void TextChanged() {}   // an edit's
    virtual void FontChanged() {}   // its colour included
    virtual void ColorChanged() {}  // an edit's, behind its text
    virtual void ItemIndexChanged() {}
    virtual void CheckedChanged() {}
};

class TWinControl;

class TControl : public TComponent {
public:
    explicit TControl(std::string name);

    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* parent);

    // Position relative to the parent's client area, in pixels at 96 dots per inch.
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetBounds(int left, int top, int width, int height);

    // Order of focus among the parent's controls; -1 for a control that never takes focus.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int order) { FTabOrder = order; }
    bool TabStop() const { return FTabOrder >= 0; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }

    // A name for assistive technology, for a control that no label or group names.
    const std::string& AccessibleName() const { return FAccessibleName; }
    void SetAccessibleName(const std::string& name) { FAccessibleName = name; }

    TControlPeer* Peer() const { return FPeer; }
    void SetPeer(TControlPeer* peer) { FPeer = peer; }

private:
    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    int FTabOrder = -1;
    std::string FCaption;
    std::string FAccessibleName;
    TFont FFont;
    TControlPeer* FPeer = nullptr;
};

// A control that may take the focus or hold other controls: the form, group boxes, edits, lists
// and check boxes (a label is a plain TControl). Of them the form and group boxes hold controls.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    // Children in creation order.
    const std::vector<TControl*>& Controls() const { return FControls; }

private:
    friend class TControl;
    std::vector<TControl*> FControls;
};
