/*
 * Keeps a control's state and its place in its parent's child list, and tells the attached peer
 * when caption or font changes.
 */
#include "Control.h"

#include <algorithm>

TControl::TControl(std::string name) : TComponent(std::move(name)) {
    FFont.OnChange = [this] {
        if (FPeer) FPeer->FontChanged();
    };
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    // The control stands in one parent's list at most; a null parent only removes it.
    if (FParent) std::erase(FParent->FControls, this);
    FParent = parent;
    if (FParent) FParent->FControls.push_back(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
}

void TControl::SetCaption(const std::string& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    if (FPeer) FPeer->CaptionChanged();
}
