// A window's layout as data: the form's properties and its components in creation order, each
// with its properties and the names of the form's handlers its events connect to.
#pragma once

#include <string>
#include <vector>

#include "Graphics.h"

enum class TComponentKind { Label, GroupBox, Edit, ComboBox, CheckBox, XPManifest };

struct TComponentDesc {
    TComponentKind Kind = TComponentKind::Label;
    std::string Name;
    std::string Parent;  // the form's or a group box's name
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int TabOrder = -1;    // -1: takes no focus
    std::string Caption;  // labels, group boxes, check boxes
    std::string Text;     // edit fields
    std::vector<std::string> Items;
    int ItemIndex = -1;
    int ItemHeight = 16;
    bool ReadOnly = false;
    TColor Color = clWindow;  // edit fields: the colour behind the text
    bool Checked = false;
    bool ParentFont = true;  // false: Font below instead of the form's
    TFontDesc Font;
    std::string FocusControl;    // a label: the control it names
    std::string AccessibleName;  // where no label or group names the control
    // Names of the form's handlers.
    std::string OnChange;
    std::string OnKeyPress;
    std::string OnClick;
};

// A form's window has a dialog's fixed frame (no minimise or maximise button) and is centred on the
// screen when shown.
struct TFormDesc {
    std::string Name;
    std::string Caption;
    int ClientWidth = 0, ClientHeight = 0;
    TColor Color = clBtnFace;
    TFontDesc Font;
    std::vector<TComponentDesc> Components;
};
