/*
 * Drives the window as a player would and checks the result fields, their colours and the recorded
 * dialogs. Edit1 and Edit2 hold the initial and target levels, ComboBox1 the mode and CheckBox1
 * the bonus, and changes to them lead to a recalculation. ComboBox2 instead multiplies the results
 * already shown. Each test starts on a fresh window, but the steps inside a test build on one
 * another, so their order matters. Peer(name).Text counts a field's text changes, so an unchanged
 * count shows that nothing new was written.
 */
#include <gtest/gtest.h>

#include "Form1Fixture.h"
#include "support/RowTrace.h"

using namespace user;

namespace {

const TShownDialog DigitsOnly{TShownDialog::Message, ApplicationTitle, "只能输入数字"};

// The message quotes the rejected text as it stands, so an emptied field gives two quotes with
// nothing between them.
TShownDialog ErrorBox(const std::string& text) {
    return {TShownDialog::Error, ApplicationTitle, "'" + text + "' is not a valid integer value."};
}

}  // namespace

TEST_F(Form1Fixture, TypingFiveAfterTheZeroRecalculatesAndColours) {
    Type(*form->Edit1, U"5");
    EXPECT_EQ(form->Edit1->Text(), "05");
    EXPECT_EQ(form->Edit3->Text(), "100921329");
    EXPECT_EQ(form->Edit3->Font().Color(), clRed);
    EXPECT_EQ(form->Edit4->Text(), "0");
    EXPECT_EQ(Peer("Edit4").Text, 0) << "Edit4 already showed 0: no change";
    EXPECT_EQ(form->Edit4->Font().Color(), clWindowText);
    EXPECT_EQ(Dialogs(), 0);
}

namespace {

// The mode is an index into ComboBox1: 0 for character levels, 1 for skill levels. The last two
// members are the texts expected in Edit3 and Edit4.
struct RecalcCase {
    int line;
    int mode;
    bool bonus;
    const char* initial;
    const char* target;
    const char* exp;
    const char* rep;
};

// Equal levels give the marker -1, in both results in skill mode but only in Edit3 otherwise, and
// the rows with level 1100 or 111 give 0. The bonus truncates, 41 * 1.5 = 61.5 becoming 61, and
// skill mode ignores it. Levels are converted as integers, so "05" equals 5, " $A" is 10 and
// "0x14" is 20, while -5 costs the same as 0.
const RecalcCase RecalcCases[] = {
    {__LINE__, 0, false, "0", "110", "100922320", "0"},
    {__LINE__, 0, true, "0", "110", "151383480", "0"},
    {__LINE__, 1, false, "0", "110", "13209866", "3361550"},
    {__LINE__, 1, true, "0", "110", "13209866", "3361550"},
    {__LINE__, 0, true, "0", "1", "61", "0"},
    {__LINE__, 0, false, "0", "1", "41", "0"},
    {__LINE__, 0, true, "2", "3", "322", "0"},  // 215 * 1.5 = 322.5, truncated
    {__LINE__, 0, false, "50", "50", "-1", "0"},
    {__LINE__, 0, true, "50", "50", "-1", "0"},
    {__LINE__, 1, false, "50", "50", "-1", "-1"},
    {__LINE__, 0, false, "0", "1100", "0", "0"},
    {__LINE__, 1, false, "0", "1100", "0", "0"},
    {__LINE__, 1, false, "111", "5", "0", "0"},
    {__LINE__, 0, false, "05", "110", "100921329", "0"},
    {__LINE__, 0, false, "00000", "0070", "7753652", "0"},
    {__LINE__, 1, false, "19", "20", "758", "442"},
    {__LINE__, 0, false, "-5", "1", "41", "0"},
    {__LINE__, 0, false, " $A", "0x14", "26043", "0"},
};

}  // namespace

TEST_F(Form1Fixture, RecalculationShowsTheCostOfTheClimb) {
    for (const RecalcCase& c : RecalcCases) {
        ROW_TRACE(c.line);
        Choose(*form->ComboBox1, c.mode);
        // Click toggles, and the box keeps its state from the row before, so it is clicked only
        // when it differs from this row.
        if (form->CheckBox1->Checked() != c.bonus) Click(*form->CheckBox1);
        Paste(*form->Edit2, c.target);
        Paste(*form->Edit1, c.initial);
        EXPECT_EQ(form->Edit3->Text(), c.exp);
        EXPECT_EQ(form->Edit4->Text(), c.rep);
        // The dialogs are not cleared between rows, so this also covers the passing states where a
        // new target meets the previous row's initial level.
        EXPECT_EQ(Dialogs(), 0);
    }
}

TEST_F(Form1Fixture, ANonDigitIsDiscardedWithOneDialogAndNoRecalculation) {
    // The full-width ５ looks like a digit but is not one of 0 to 9, and the last key lies outside
    // the 16-bit range.
    for (char32_t key :
         {U'a', U'-', U' ', U'５', char32_t{22} /* Ctrl+V */, char32_t{3} /* Ctrl+C */, char32_t{0x1F600}}) {
        SCOPED_TRACE(static_cast<unsigned>(key));
        backend->Dialogs.clear();
        // Edit3 still shows its starting 0, so a recalculation would write 100922320 and raise
        // this count.
        const int recalcs = Peer("Edit3").Text;
        Type(*form->Edit1, std::u32string(1, key));
        EXPECT_EQ(form->Edit1->Text(), "0");
        EXPECT_EQ(backend->Dialogs, std::vector<TShownDialog>{DigitsOnly});
        EXPECT_EQ(Peer("Edit3").Text, recalcs);
    }
}

TEST_F(Form1Fixture, DigitsBackspaceAndEnterPassTheFilter) {
    Type(*form->Edit2, U"\b\b");
    EXPECT_EQ(form->Edit2->Text(), "1");
    EXPECT_EQ(form->Edit3->Text(), "41");
    Type(*form->Edit2, U"9\r");
    EXPECT_EQ(form->Edit2->Text(), "19");
    EXPECT_EQ(form->Edit3->Text(), "24311");
    // Two backspaces empty "19"; the third finds nothing to delete, so it changes nothing and
    // brings no second error box.
    Type(*form->Edit2, U"\b\b\b");
    EXPECT_EQ(form->Edit2->Text(), "");
    EXPECT_EQ(Dialogs(), 1) << "one error box for the emptied target, no digits-only dialog";
    EXPECT_EQ(backend->Dialogs.back(), ErrorBox(""));
}

TEST_F(Form1Fixture, EmptyingTheInitialLevelShowsTheErrorAndKeepsTheResults) {
    Type(*form->Edit1, U"5");
    // The first backspace leaves "0", which recalculates; the second leaves nothing to convert,
    // which brings the error box.
    Backspace(*form->Edit1);
    Backspace(*form->Edit1);
    EXPECT_EQ(form->Edit1->Text(), "");
    EXPECT_EQ(backend->Dialogs, std::vector<TShownDialog>{ErrorBox("")});
    EXPECT_EQ(form->Edit3->Text(), "100922320") << "the result of \"0\" stays";
    Type(*form->Edit1, U"9");
    EXPECT_EQ(form->Edit3->Text(), "100919452");
    EXPECT_EQ(Dialogs(), 1);
}

TEST_F(Form1Fixture, TheTargetIsConvertedFirst) {
    // Here the target is still 110, so the box names "x". Once both are bad, only the one
    // converted first, "y", is reported.
    Paste(*form->Edit1, "x");
    Paste(*form->Edit2, "y");
    EXPECT_EQ(backend->Dialogs, (std::vector<TShownDialog>{ErrorBox("x"), ErrorBox("y")}));
    Choose(*form->ComboBox1, 1);
    EXPECT_EQ(backend->Dialogs.back(), ErrorBox("y"));
}

TEST_F(Form1Fixture, SkillModeConvertsTheLevelsAgainBeforeTheReputation) {
    Choose(*form->ComboBox1, 1);
    ASSERT_EQ(form->Edit4->Text(), "3361550");
    // Let the experience result's change handler alter the initial level, as no real handler
    // does: the reputation must then read the altered text, fail, and leave the experience written.
    form->Edit1->OnChange = nullptr;
    // Edit1's own handler is disconnected first, or writing "bad" would start another
    // recalculation inside this one.
    form->Edit3->OnChange = [this](TObject*) { form->Edit1->SetText("bad"); };
    Paste(*form->Edit2, "20");
    EXPECT_EQ(form->Edit3->Text(), "4222");
    EXPECT_EQ(form->Edit4->Text(), "3361550");
    EXPECT_EQ(backend->Dialogs, std::vector<TShownDialog>{ErrorBox("bad")});
}

TEST_F(Form1Fixture, ColourBandsAtTheirEdges) {
    struct Case {
        int line;
        const char* text;
        TColor colour;
    };
    // Blue lies below 100000, green runs up to 999999 and red starts at 1000000, with the sign
    // respected. The last value does not fit in 64 bits, so the rule cannot rest on a machine
    // integer. The "0" follows "-1" so that it is a real change: rewriting the same text would not
    // recolour the field.
    for (const Case c :
         {Case{__LINE__, "99999", clBlue}, Case{__LINE__, "100000", clGreen}, Case{__LINE__, "999999", clGreen},
          Case{__LINE__, "1000000", clRed}, Case{__LINE__, "-1", clBlue}, Case{__LINE__, "0", clBlue},
          Case{__LINE__, "-3", clBlue}, Case{__LINE__, "3179053080", clRed}, Case{__LINE__, "-3179053080", clBlue},
          Case{__LINE__, "38627346883377463699213429575320621826990", clRed}}) {
        ROW_TRACE(c.line);
        for (TEdit* field : {form->Edit3, form->Edit4}) {
            field->SetText(c.text);
            EXPECT_EQ(field->Font().Color(), c.colour) << field->Name();
        }
    }
}

TEST_F(Form1Fixture, ReputationKeepsTheDefaultColourUntilItShowsAnotherValue) {
    Type(*form->Edit1, U"1");
    EXPECT_EQ(form->Edit3->Font().Color(), clRed);
    EXPECT_EQ(form->Edit4->Font().Color(), clWindowText);
    Choose(*form->ComboBox1, 1);
    EXPECT_EQ(form->Edit4->Text(), "3361550");
    EXPECT_EQ(form->Edit4->Font().Color(), clRed);
    // This time 0 replaces 3361550, a real change, so the same text that was in the default colour
    // above is now blue.
    Choose(*form->ComboBox1, 0);
    EXPECT_EQ(form->Edit4->Text(), "0");
    EXPECT_EQ(form->Edit4->Font().Color(), clBlue);
    Choose(*form->ComboBox1, 1);
    EXPECT_EQ(form->Edit4->Text(), "3361550");
}

TEST_F(Form1Fixture, TogglingTheBonusInSkillModeChangesNothing) {
    Choose(*form->ComboBox1, 1);
    // Copies, not references, so that they keep the counts from before the clicks.
    const TPeerLog before3 = Peer("Edit3"), before4 = Peer("Edit4");
    Click(*form->CheckBox1);
    Click(*form->CheckBox1);
    EXPECT_EQ(Peer("Edit3").Text, before3.Text);
    EXPECT_EQ(Peer("Edit4").Text, before4.Text);
}

TEST_F(Form1Fixture, TheMultiplierIsExactAndCompounds) {
    Click(*form->CheckBox1);
    ASSERT_EQ(form->Edit3->Text(), "151383480");
    // Index 6 is ×7: 151383480 * 7 = 1059684360. The ×3 that follows multiplies this product, not
    // the original, and its result no longer fits a signed 32-bit integer.
    Choose(*form->ComboBox2, 6);
    EXPECT_EQ(form->Edit3->Text(), "1059684360");
    EXPECT_EQ(form->Edit3->Font().Color(), clRed);
    Choose(*form->ComboBox2, 2);
    EXPECT_EQ(form->Edit3->Text(), "3179053080");
    EXPECT_EQ(form->Edit3->Font().Color(), clRed);
    EXPECT_EQ(form->Edit4->Text(), "0");
    EXPECT_EQ(Peer("Edit4").Text, 0);
    EXPECT_EQ(form->Edit4->Font().Color(), clWindowText) << "an unchanged 0 is not recoloured";

    // A recalculation writes unmultiplied values; the selector keeps the last factor.
    Click(*form->CheckBox1);
    EXPECT_EQ(form->Edit3->Text(), "100922320");
    EXPECT_EQ(form->ComboBox2->ItemIndex(), 2);

    // Choosing the shown factor again applies it again.
    Choose(*form->ComboBox2, 2);
    // The two choices give 100922320 * 3 * 3 = 908300880.
    Choose(*form->ComboBox2, 2);
    EXPECT_EQ(form->Edit3->Text(), "908300880");
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(Form1Fixture, TheMultiplierScalesMarkersAndKeepsEarlierProducts) {
    Paste(*form->Edit1, "50");
    Paste(*form->Edit2, "50");
    ASSERT_EQ(form->Edit3->Text(), "-1");
    Choose(*form->ComboBox2, 2);
    EXPECT_EQ(form->Edit3->Text(), "-3");
    EXPECT_EQ(form->Edit3->Font().Color(), clBlue);

    Choose(*form->ComboBox1, 1);
    Paste(*form->Edit1, "19");
    Paste(*form->Edit2, "20");
    Choose(*form->ComboBox2, 1);
    // ×1 multiplies what is shown, so it does not undo the ×2: 758 * 2 = 1516 and 442 * 2 = 884
    // remain.
    Choose(*form->ComboBox2, 0);
    EXPECT_EQ(form->Edit3->Text(), "1516");
    EXPECT_EQ(form->Edit4->Text(), "884");
    EXPECT_EQ(form->Edit4->Font().Color(), clBlue);
}
