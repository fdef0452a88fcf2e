// The calculator's window: its components, and the handlers that turn inputs into results.
// It knows nothing of any backend (Win32, Qt, the page); its layout is data (Unit1Layout.cpp).
#pragma once

#include <cstdint>

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/XPManifest.h"

// The application's title, which is also the window's caption.
extern const char* const ApplicationTitle;

// The window's layout.
extern const TFormDesc Form1Layout;

class TForm1 : public TForm {
public:
    TForm1();

    TComboBox* ComboBox1;
    TEdit* Edit1;
    TEdit* Edit2;
    TCheckBox* CheckBox1;
    TLabel* Label1;
    TLabel* Label2;
    TXPManifest* XPManifest1;
    TGroupBox* GroupBox1;
    TGroupBox* GroupBox2;
    TGroupBox* GroupBox3;
    TEdit* Edit3;
    TEdit* Edit4;
    TComboBox* ComboBox2;
    TLabel* Label3;

    // Keeps the level fields to digits: anything but a digit, backspace or carriage return is
    // discarded with the digits-only message.
    void Edit1KeyPress(TObject* Sender, TChar& Key);
    // The cost of going from initial to target in column (0 character, 1 skill experience,
    // 2 skill reputation), or the markers 0 (a level above the highest) and -1 (target not above).
    std::int32_t sum(std::int32_t initial, std::int32_t target, std::int32_t column);
    // Recomputes both results from the levels, the mode and the bonus switch.
    void Edit1Change(TObject* Sender);
    // Colours a result field by the size of what it shows.
    void Edit3Change(TObject* Sender);
    // Multiplies both shown results by the chosen factor.
    void ComboBox2Change(TObject* Sender);

protected:
    TNotifyEvent NotifyHandler(const std::string& name) override;
    TKeyPressEvent KeyPressHandler(const std::string& name) override;
};

extern TForm1* Form1;
