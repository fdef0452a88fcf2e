/*
 * Works out names and overlaps from the component tree alone. AccessibleNameOf tries its sources
 * in order and uses LabelOf for the second and TabStops for the third; ControlsOver stands apart
 * and compares rectangles.
 */
#include "Labelling.h"

#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "TabOrder.h"

namespace {

// Removes at most one colon, full-width or ASCII, and only at the very end; lengths are in bytes,
// so a multi-byte colon is cut whole.
std::string WithoutColon(std::string text) {
    for (const std::string colon : {"：", ":"})
        if (text.size() >= colon.size() && text.compare(text.size() - colon.size(), colon.size(), colon) == 0)
            return text.substr(0, text.size() - colon.size());
    return text;
}

}  // namespace

const TLabel* LabelOf(const TControl& control) {
    const TWinControl* parent = control.Parent();
    // Labels stand beside what they name, but look through the whole window to be sure.
    while (parent && parent->Parent()) parent = parent->Parent();
    if (!parent) return nullptr;
    auto* form = dynamic_cast<const TForm*>(parent);
    if (!form) return nullptr;
    for (const auto& c : form->Components())
        if (auto* label = dynamic_cast<const TLabel*>(c.get()); label && label->FocusControl() == &control)
            return label;
    return nullptr;
}

std::vector<TControl*> ControlsOver(const TControl& label) {
    std::vector<TControl*> over;
    if (!label.Parent()) return over;
    // Strict comparisons mean that touching edges do not overlap: a label at 10 with width 20 ends
    // at 30, and a control starting at 30 is left out.
    auto overlap = [](int a, int aLength, int b, int bLength) { return a < b + bLength && b < a + aLength; };
    for (TControl* c : label.Parent()->Controls())
        if (c != &label && !dynamic_cast<TLabel*>(c) && overlap(c->Left(), c->Width(), label.Left(), label.Width()) &&
            overlap(c->Top(), c->Height(), label.Top(), label.Height()))
            over.push_back(c);
    return over;
}

std::string AccessibleNameOf(const TControl& control) {
    if (!control.AccessibleName().empty()) return WithoutColon(control.AccessibleName());
    if (const TLabel* label = LabelOf(control)) return WithoutColon(label->Caption());
    if (auto* group = dynamic_cast<const TGroupBox*>(control.Parent())) {
        auto stops = TabStops(*group);
        // With two or more stops the caption would give several controls the same name, so it
        // serves only a sole one.
        if (stops.size() == 1 && stops.front() == &control) return WithoutColon(group->Caption());
    }
    return WithoutColon(control.Caption());
}
