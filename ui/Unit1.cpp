/*
 * Turns the two level texts into cost figures and shows them in the result fields. Layout strings
 * name the handlers, which are resolved here to lambdas that call the form's methods. Edit1Change
 * converts the levels and writes Edit3 and Edit4, whose own change handler then colours them. The
 * results are kept nowhere but in those two texts, which ComboBox2Change reads back and
 * multiplies.
 */
#include "Unit1.h"

#include "core/Sum.h"
#include "platform/Amount.h"
#include "platform/Dialogs.h"
#include "platform/IntegerText.h"

TForm1* Form1 = nullptr;

// The base is built from Form1Layout before these lookups run, and each string must match a Name
// there.
TForm1::TForm1()
    : TForm(Form1Layout),
      ComboBox1(Component<TComboBox>("ComboBox1")),
      Edit1(Component<TEdit>("Edit1")),
      Edit2(Component<TEdit>("Edit2")),
      CheckBox1(Component<TCheckBox>("CheckBox1")),
      Label1(Component<TLabel>("Label1")),
      Label2(Component<TLabel>("Label2")),
      XPManifest1(Component<TXPManifest>("XPManifest1")),
      GroupBox1(Component<TGroupBox>("GroupBox1")),
      GroupBox2(Component<TGroupBox>("GroupBox2")),
      GroupBox3(Component<TGroupBox>("GroupBox3")),
      Edit3(Component<TEdit>("Edit3")),
      Edit4(Component<TEdit>("Edit4")),
      ComboBox2(Component<TComboBox>("ComboBox2")),
      Label3(Component<TLabel>("Label3")) {}

// The lambdas capture this, so they must not outlive the form. An unlisted name yields an empty
// handler.
TNotifyEvent TForm1::NotifyHandler(const std::string& name) {
    if (name == "Edit1Change") return [this](TObject* s) { Edit1Change(s); };
    if (name == "Edit3Change") return [this](TObject* s) { Edit3Change(s); };
    if (name == "ComboBox2Change") return [this](TObject* s) { ComboBox2Change(s); };
    return {};
}

TKeyPressEvent TForm1::KeyPressHandler(const std::string& name) {
    if (name == "Edit1KeyPress") return [this](TObject* s, TChar& k) { Edit1KeyPress(s, k); };
    return {};
}

void TForm1::Edit1KeyPress(TObject*, TChar& Key) {
    if (Key == 8 || Key == 13 || (Key >= U'0' && Key <= U'9')) return;
    // Key is a reference, so zeroing it cancels the character for the caller.
    Key = 0;
    ShowMessage("只能输入数字");
}

std::int32_t TForm1::sum(std::int32_t initial, std::int32_t target, std::int32_t column) {
    return core::sum(initial, target, column);
}

void TForm1::Edit1Change(TObject*) {
    if (ComboBox1->ItemIndex() == 0) {
        const std::int32_t target = StrToInt(Edit2->Text());
        const std::int32_t initial = StrToInt(Edit1->Text());
        // Widened to 64 bits before tripling: 1,000,000,000 * 3 would overflow 32.
        std::int64_t v = sum(initial, target, core::ColumnCharacterExp);
        // One and a half times, formed exactly and truncated toward zero: -1 stays -1.
        if (CheckBox1->Checked()) v = v * 3 / 2;
        Edit3->SetText(IntToStr(v));
        Edit4->SetText("0");
    } else {
        // Each result converts the levels afresh, target first: the first assignment's nested
        // handler has run before the second conversion.
        std::int32_t target = StrToInt(Edit2->Text());
        std::int32_t initial = StrToInt(Edit1->Text());
        Edit3->SetText(IntToStr(sum(initial, target, core::ColumnSkillExp)));
        target = StrToInt(Edit2->Text());
        initial = StrToInt(Edit1->Text());
        Edit4->SetText(IntToStr(sum(initial, target, core::ColumnSkillReputation)));
    }
}

void TForm1::Edit3Change(TObject* Sender) {
    // Edit3 and Edit4 share this handler, so Sender picks the field; the unchecked cast requires a
    // TEdit.
    auto* field = static_cast<TEdit*>(Sender);
    const std::int64_t v = StrToAmount(field->Text());
    // 99999 is blue, 100000 green, 1000000 red; the -1 marker is blue.
    field->Font().SetColor(v < 100000 ? clBlue : v < 1000000 ? clGreen : clRed);
}

void TForm1::ComboBox2Change(TObject*) {
    // Index 0 (×1) gives 1, index 6 (×7) gives 7.
    const int factor = ComboBox2->ItemIndex() + 1;
    Edit3->SetText(MultiplyAmount(Edit3->Text(), factor));
    Edit4->SetText(MultiplyAmount(Edit4->Text(), factor));
}
