// A drop-down list that only chooses: its entries, the selected index, and the event raised when
// the user picks an entry (also the one already selected, as native lists report it).
#pragma once

#include <string>
#include <vector>

#include "Control.h"

class TComboBox : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::vector<std::string>& Items() const { return FItems; }
    void SetItems(std::vector<std::string> items) { FItems = std::move(items); }

    // -1 when nothing is selected. Setting it raises no event.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);

    // Height of one entry of the list, in pixels at 96 dots per inch.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height) { FItemHeight = height; }

    TNotifyEvent OnChange;

    // Entry point for the backend, inside the error boundary: the user picked entry index.
    void UserSelected(int index) noexcept;

private:
    std::vector<std::string> FItems;
    int FItemIndex = -1;
    int FItemHeight = 16;
};
