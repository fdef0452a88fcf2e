/*
 * Checks the window before the player acts: its geometry, captions, fonts, lists, starting values,
 * tab order, accessible names and overlaps. The tests on the fixture receive a window that the
 * application has already created. The last test builds a form by hand instead, to show that
 * writes run no handler until ConnectEvents is called. Positions are relative to the parent, so
 * only controls of the same parent can be compared by their numbers.
 */
#include <gtest/gtest.h>

#include "Form1Fixture.h"
#include "platform/Labelling.h"
#include "platform/TabOrder.h"
#include "support/RowTrace.h"

TEST_F(Form1Fixture, TheWindowAsLaidOut) {
    // CreateForm sets the program's variable to the window it made, its main window.
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(app->MainForm(), Form1);
    EXPECT_EQ(form->Caption(), "Orvanthe经验计算器(110级版)");
    EXPECT_EQ(app->Title(), form->Caption());
    EXPECT_EQ(form->ClientWidth(), 530);
    EXPECT_EQ(form->ClientHeight(), 164);
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font().Desc(), (TFontDesc{"宋体", 16, false, clWindowText, TFontCharset::Ansi}));
}

TEST_F(Form1Fixture, EveryComponentInItsPlace) {
    struct Row {
        int line;
        TControl* control;
        const char* name;
        TControl* parent;
        int left, top, width, height, tab;
        const char* caption;
    };
    TForm1& f = *form;
    // The rows follow creation order, the same order that the list of component names below
    // expects. A tab of -1 marks a label, and the other tab numbers count within one parent, which
    // is why 0 appears several times.
    const Row rows[] = {
        {__LINE__, f.Label3, "Label3", &f, 440, 96, 68, 16, -1, "倍数修正"},
        {__LINE__, f.GroupBox1, "GroupBox1", &f, 8, 8, 513, 69, 0, "经验计算"},
        {__LINE__, f.Label1, "Label1", f.GroupBox1, 144, 28, 80, 16, -1, "初始等级："},
        {__LINE__, f.Label2, "Label2", f.GroupBox1, 288, 28, 80, 16, -1, "目标等级："},
        {__LINE__, f.Edit2, "Edit2", f.GroupBox1, 360, 24, 73, 24, 1, ""},
        {__LINE__, f.Edit1, "Edit1", f.GroupBox1, 216, 24, 57, 24, 0, ""},
        {__LINE__, f.ComboBox1, "ComboBox1", f.GroupBox1, 8, 24, 129, 24, 2, ""},
        {__LINE__, f.CheckBox1, "CheckBox1", f.GroupBox1, 440, 28, 65, 17, 3, "1.5倍"},
        {__LINE__, f.GroupBox2, "GroupBox2", &f, 8, 88, 201, 65, 1, "经验消耗："},
        {__LINE__, f.Edit3, "Edit3", f.GroupBox2, 40, 24, 121, 24, 0, ""},
        {__LINE__, f.GroupBox3, "GroupBox3", &f, 224, 88, 201, 65, 2, "信誉消耗："},
        {__LINE__, f.Edit4, "Edit4", f.GroupBox3, 40, 24, 121, 24, 0, ""},
        {__LINE__, f.ComboBox2, "ComboBox2", &f, 432, 120, 89, 24, 3, ""},
    };
    for (const Row& r : rows) {
        ROW_TRACE(r.line);
        // Each member holds the component of its own name.
        EXPECT_EQ(r.control->Name(), r.name);
        EXPECT_EQ(r.control->Parent(), r.parent);
        EXPECT_EQ(r.control->Left(), r.left);
        EXPECT_EQ(r.control->Top(), r.top);
        EXPECT_EQ(r.control->Width(), r.width);
        EXPECT_EQ(r.control->Height(), r.height);
        EXPECT_EQ(r.control->TabOrder(), r.tab);
        EXPECT_EQ(r.control->Caption(), r.caption);
        EXPECT_EQ(r.control->Font().Desc().Name, "宋体");
        EXPECT_EQ(r.control->Font().Desc().Height, 16);
        // The right side is the expected value for the row: true for Label3 and false for the
        // others, so the table needs no column for it.
        EXPECT_EQ(r.control->Font().Bold(), r.control == f.Label3);
    }
    // The manifest has no parent or bounds to check, so it stands outside the table, but it still
    // counts among the components below.
    EXPECT_EQ(f.XPManifest1->Name(), "XPManifest1");

    // Components in creation order.
    std::vector<std::string> names;
    for (const auto& c : f.Components()) names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Label3", "GroupBox1", "Label1", "Label2", "Edit2", "Edit1", "ComboBox1",
                                               "CheckBox1", "GroupBox2", "Edit3", "GroupBox3", "Edit4", "ComboBox2",
                                               "XPManifest1"}));
    EXPECT_EQ(f.ComboBox1->Items(), (std::vector<std::string>{"人物升级经验", "技能升级经验"}));
    EXPECT_EQ(f.ComboBox2->Items(), (std::vector<std::string>{"×1", "×2", "×3", "×4", "×5", "×6", "×7"}));
    EXPECT_EQ(f.ComboBox1->ItemHeight(), 16);
    EXPECT_EQ(f.ComboBox2->ItemHeight(), 16);
    EXPECT_TRUE(f.Edit3->ReadOnly());
    EXPECT_TRUE(f.Edit4->ReadOnly());
    EXPECT_FALSE(f.Edit1->ReadOnly());
    EXPECT_FALSE(f.Edit2->ReadOnly());
    // Read-only or not, every field keeps the window colour behind its text.
    for (TEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit4}) EXPECT_EQ(edit->Color(), clWindow) << edit->Name();
}

TEST_F(Form1Fixture, StartsInItsInitialStateWithNoHandlerRun) {
    EXPECT_EQ(form->Edit1->Text(), "0");
    EXPECT_EQ(form->Edit2->Text(), "110");
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_EQ(form->ComboBox2->ItemIndex(), 0);
    // Levels 0 and 110 cost 100922320 once calculated, so a result of "0" shows that no
    // calculation has run yet.
    for (TEdit* result : {form->Edit3, form->Edit4}) {
        EXPECT_EQ(result->Text(), "0");
        // Had the colour rule run while the window was built, "0" would be blue.
        EXPECT_EQ(result->Font().Color(), clWindowText);
    }
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(Form1Fixture, TabOrderNativeOrderAndAccessibleNames) {
    TForm1& f = *form;
    // The sequence goes through the parents by their tab numbers and lists the fields inside, not
    // the group boxes: GroupBox1 gives its four fields, GroupBox2 and GroupBox3 one each, and
    // ComboBox2 comes last.
    EXPECT_EQ(TabSequence(f),
              (std::vector<TControl*>{f.Edit1, f.Edit2, f.ComboBox1, f.CheckBox1, f.Edit3, f.Edit4, f.ComboBox2}));
    // Each label stands directly before the field it captions, unlike in creation order, where
    // Label1 is followed by Label2. On Windows a field without a name of its own is commonly named
    // by the label just before it.
    EXPECT_EQ(NativeOrder(*f.GroupBox1),
              (std::vector<TControl*>{f.Label1, f.Edit1, f.Label2, f.Edit2, f.ComboBox1, f.CheckBox1}));
    EXPECT_EQ(NativeOrder(f), (std::vector<TControl*>{f.GroupBox1, f.GroupBox2, f.GroupBox3, f.Label3, f.ComboBox2}));
    struct Row {
        TControl* control;
        const char* name;
    };
    // A name drops the caption's closing colon. Edit3 and Edit4 are named by their group boxes,
    // CheckBox1 by its own caption, and ComboBox1 by a text that no caption in the window holds.
    for (const Row r :
         {Row{f.Edit1, "初始等级"}, Row{f.Edit2, "目标等级"}, Row{f.Edit3, "经验消耗"}, Row{f.Edit4, "信誉消耗"},
          Row{f.ComboBox2, "倍数修正"}, Row{f.ComboBox1, "计算类型"}, Row{f.CheckBox1, "1.5倍"}})
        EXPECT_EQ(AccessibleNameOf(*r.control), r.name) << r.control->Name();
}

TEST_F(Form1Fixture, EachCaptionLiesBeneathTheFieldItRunsUnder) {
    // Label1 (144..224) runs 8 pixels under Edit1 (from 216), Label2 (288..368) under Edit2 (from
    // 360); Label3 stands clear of ComboBox2 below it. Labels never cover each other.
    TForm1& f = *form;
    EXPECT_EQ(ControlsOver(*f.Label1), (std::vector<TControl*>{f.Edit1}));
    EXPECT_EQ(ControlsOver(*f.Label2), (std::vector<TControl*>{f.Edit2}));
    EXPECT_EQ(ControlsOver(*f.Label3), (std::vector<TControl*>{}));
    // Touching edges do not overlap: a label ending where a control begins is not under it.
    TLabel edge("Edge");
    // It must share GroupBox1 with the fields, or its bounds would be measured from another
    // origin.
    edge.SetParent(f.GroupBox1);
    // ComboBox1 ends at 8 + 129 = 137, and the label ends at 137 + 79 = 216, Edit1's left edge.
    edge.SetBounds(137, 24, 79, 24);  // from where ComboBox1 ends to where Edit1 begins
    EXPECT_EQ(ControlsOver(edge), (std::vector<TControl*>{}));
    // One pixel more on each side, 136 to 217, now covers ComboBox1's last column and Edit1's
    // first.
    edge.SetBounds(136, 24, 81, 24);
    EXPECT_EQ(ControlsOver(edge), (std::vector<TControl*>{f.Edit1, f.ComboBox1}));
    // The label is a local that dies before the form does, so it is detached from the group box
    // first.
    edge.SetParent(nullptr);
}

TEST(Form1Creation, ConnectsNoEventUntilTheApplicationDoes) {
    TApplication app(std::make_unique<TRecordingBackend>());
    // Declared after app, so the form is destroyed while the application still exists.
    TForm1 form;
    form.Edit1->SetText("5");
    form.Edit3->SetText("7");
    EXPECT_EQ(form.Edit3->Text(), "7");
    // The colour is the telling check: the "7" would have overwritten any result calculated for
    // level 5, but with the handlers connected it would have turned blue.
    EXPECT_EQ(form.Edit3->Font().Color(), clWindowText);
    form.ConnectEvents();
    form.Edit1->SetText("6");
    EXPECT_EQ(form.Edit3->Text(), "100920959");
    EXPECT_EQ(form.Edit3->Font().Color(), clRed);
}
