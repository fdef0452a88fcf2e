// The calculator window's layout: every component in creation order with its properties and the
// handlers its events connect to.
#include "Unit1.h"

// A const object at namespace scope has internal linkage by default; the extern declaration in
// Unit1.h is what makes this one visible to other sources, so that include has to stay.
const char* const ApplicationTitle = "Orvanthe经验计算器(110级版)";

namespace {

// clang-format off
const TFontDesc SongTi{.Name = "宋体", .Height = 16, .Bold = false, .Color = clWindowText, .Charset = TFontCharset::Ansi};
// Differs from SongTi in weight alone. Label3 uses it and sets ParentFont to false alongside, so
// that it keeps this font instead of taking the form's.
const TFontDesc SongTiBold{.Name = "宋体", .Height = 16, .Bold = true, .Color = clWindowText, .Charset = TFontCharset::Ansi};

using K = TComponentKind;

}  // namespace

// Names tie this table to TForm1: component names to its constructor, event strings to its handler
// lookups, so rename both sides together. Each parent is listed before its children, while
// FocusControl may name a later entry, as Label3 does with ComboBox2. Positions are relative to
// the parent: Edit4 at 40 inside GroupBox3 at 224 sits about 264 from the form's left. TabOrder
// also counts within one parent, so Edit1 (0) precedes Edit2 (1) although it is created after it.
// Item order matters: ComboBox1's first item selects the character branch, and ComboBox2's index
// plus one is the factor.
const TFormDesc Form1Layout{
    .Name = "Form1",
    .Caption = ApplicationTitle,
    .ClientWidth = 530,
    .ClientHeight = 164,
    .Color = clBtnFace,
    .Font = SongTi,
    .Components = {
        {.Kind = K::Label, .Name = "Label3", .Parent = "Form1", .Left = 440, .Top = 96, .Width = 68, .Height = 16,
         .Caption = "倍数修正", .ParentFont = false, .Font = SongTiBold, .FocusControl = "ComboBox2"},
        {.Kind = K::GroupBox, .Name = "GroupBox1", .Parent = "Form1", .Left = 8, .Top = 8, .Width = 513, .Height = 69,
         .TabOrder = 0, .Caption = "经验计算"},
        {.Kind = K::Label, .Name = "Label1", .Parent = "GroupBox1", .Left = 144, .Top = 28, .Width = 80, .Height = 16,
         .Caption = "初始等级：", .FocusControl = "Edit1"},
        {.Kind = K::Label, .Name = "Label2", .Parent = "GroupBox1", .Left = 288, .Top = 28, .Width = 80, .Height = 16,
         .Caption = "目标等级：", .FocusControl = "Edit2"},
        {.Kind = K::Edit, .Name = "Edit2", .Parent = "GroupBox1", .Left = 360, .Top = 24, .Width = 73, .Height = 24,
         .TabOrder = 1, .Text = "110", .OnChange = "Edit1Change", .OnKeyPress = "Edit1KeyPress"},
        {.Kind = K::Edit, .Name = "Edit1", .Parent = "GroupBox1", .Left = 216, .Top = 24, .Width = 57, .Height = 24,
         .TabOrder = 0, .Text = "0", .OnChange = "Edit1Change", .OnKeyPress = "Edit1KeyPress"},
        {.Kind = K::ComboBox, .Name = "ComboBox1", .Parent = "GroupBox1", .Left = 8, .Top = 24, .Width = 129, .Height = 24,
         .TabOrder = 2, .Items = {"人物升级经验", "技能升级经验"}, .ItemIndex = 0, .ItemHeight = 16,
         .AccessibleName = "计算类型", .OnChange = "Edit1Change"},
        {.Kind = K::CheckBox, .Name = "CheckBox1", .Parent = "GroupBox1", .Left = 440, .Top = 28, .Width = 65, .Height = 17,
         .TabOrder = 3, .Caption = "1.5倍", .Checked = false, .OnClick = "Edit1Change"},
        {.Kind = K::GroupBox, .Name = "GroupBox2", .Parent = "Form1", .Left = 8, .Top = 88, .Width = 201, .Height = 65,
         .TabOrder = 1, .Caption = "经验消耗："},
        {.Kind = K::Edit, .Name = "Edit3", .Parent = "GroupBox2", .Left = 40, .Top = 24, .Width = 121, .Height = 24,
         .TabOrder = 0, .Text = "0", .ReadOnly = true, .OnChange = "Edit3Change"},
        {.Kind = K::GroupBox, .Name = "GroupBox3", .Parent = "Form1", .Left = 224, .Top = 88, .Width = 201, .Height = 65,
         .TabOrder = 2, .Caption = "信誉消耗："},
        {.Kind = K::Edit, .Name = "Edit4", .Parent = "GroupBox3", .Left = 40, .Top = 24, .Width = 121, .Height = 24,
         .TabOrder = 0, .Text = "0", .ReadOnly = true, .OnChange = "Edit3Change"},
        {.Kind = K::ComboBox, .Name = "ComboBox2", .Parent = "Form1", .Left = 432, .Top = 120, .Width = 89, .Height = 24,
         .TabOrder = 3, .Items = {"×1", "×2", "×3", "×4", "×5", "×6", "×7"}, .ItemIndex = 0, .ItemHeight = 16,
         .OnChange = "ComboBox2Change"},
        {.Kind = K::XPManifest, .Name = "XPManifest1", .Parent = "Form1"},
    },
};
// clang-format on
