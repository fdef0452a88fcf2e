// What a screen reader is handed after each action of the player's: one call naming each result
// field that the action changed, by its group's caption and its new text.
#include <gtest/gtest.h>

#include <functional>

#include "Form1Fixture.h"
#include "support/RowTrace.h"

using namespace user;

namespace {

using TSaid = std::vector<std::vector<std::string>>;  // the texts of each call to the backend

TSaid Said(const TRecordingBackend& backend) {
    TSaid said;
    for (const auto& call : backend.Announced) {
        said.emplace_back();
        for (const TAnnouncement& a : call) said.back().push_back(a.Text);
    }
    return said;
}

struct SaidCase {
    int line;
    const char* action;
    std::function<void(TForm1&)> act;
    TSaid said;
};

}  // namespace

TEST_F(Form1Fixture, EachActionThatChangesResultsIsSaidOnceAfterItsHandler) {
    // The rows run in order on one window, each from where the one before left it.
    const SaidCase cases[] = {
        {__LINE__, "0 typed after the 0", [](TForm1& f) { Type(*f.Edit1, U"0"); }, {{"经验消耗： 100922320"}}},
        {__LINE__, "then 5", [](TForm1& f) { Type(*f.Edit1, U"5"); }, {{"经验消耗： 100921329"}}},
        {__LINE__, "a 0 in front changes no result", [](TForm1& f) { Paste(*f.Edit1, "0005"); }, {}},
        {__LINE__, "a non-digit, discarded with its dialog", [](TForm1& f) { Type(*f.Edit1, U"a"); }, {}},
        {__LINE__, "the bonus", [](TForm1& f) { Click(*f.CheckBox1); }, {{"经验消耗： 151381993"}}},
        {__LINE__,
         "×3; the reputation's 0 stays 0",
         [](TForm1& f) { Choose(*f.ComboBox2, 2); },
         {{"经验消耗： 454145979"}}},
        {__LINE__, "×1 changes nothing", [](TForm1& f) { Choose(*f.ComboBox2, 0); }, {}},
        {__LINE__,
         "skill mode: both results, in one call",
         [](TForm1& f) { Choose(*f.ComboBox1, 1); },
         {{"经验消耗： 13209726", "信誉消耗： 3361550"}}},
        {__LINE__, "the bonus, which skill mode ignores", [](TForm1& f) { Click(*f.CheckBox1); }, {}},
        {__LINE__,
         "the program's own writes, outside any action of the player's",
         [](TForm1& f) {
             f.Edit3->SetText("7");
             f.Edit4->SetText("8");
         },
         {}},
        {__LINE__, "an emptied level: the error box, results kept", [](TForm1& f) { Paste(*f.Edit1, ""); }, {}},
        {__LINE__,
         "a level again",
         [](TForm1& f) { Paste(*f.Edit1, "19"); },
         {{"经验消耗： 13206402", "信誉消耗： 3361550"}}},
        {__LINE__,
         "the target typed, digit by digit",
         [](TForm1& f) {
             Paste(*f.Edit2, "");
             Type(*f.Edit2, U"20");
         },
         {{"经验消耗： -1", "信誉消耗： -1"}, {"经验消耗： 758", "信誉消耗： 442"}}},
    };
    for (const SaidCase& c : cases) {
        ROW_TRACE(c.line, c.action);
        backend->Announced.clear();
        c.act(*form);
        EXPECT_EQ(Said(*backend), c.said);
    }
}

TEST_F(Form1Fixture, NestedWritesAreSaidOnceWithTheTextTheyLeave) {
    // A result's change handler that writes the result again, nested in its own first write.
    form->Edit3->OnChange = [this](TObject*) {
        if (form->Edit3->Text().front() != '~') form->Edit3->SetText("~" + form->Edit3->Text());
    };
    Type(*form->Edit1, U"5");
    EXPECT_EQ(backend->Announced, (std::vector<std::vector<TAnnouncement>>{{{form->Edit3, "经验消耗： ~100921329"}}}))
        << "one call after the handler, however many writes";
    // Written and written back within one action: nothing changed.
    backend->Announced.clear();
    form->Edit3->OnChange = [this](TObject*) { form->Edit3->SetText("~100921329"); };
    Paste(*form->Edit1, "6");
    EXPECT_EQ(Said(*backend), TSaid{}) << "Edit3 ended as it began";
}

TEST_F(Form1Fixture, WhatAFailedHandlerWroteBeforeItsErrorIsSaid) {
    Choose(*form->ComboBox1, 1);
    backend->Announced.clear();
    // The experience result's change handler spoils the initial level, as no real handler does:
    // the reputation's conversion then fails, with the experience already written.
    form->Edit1->OnChange = nullptr;
    form->Edit3->OnChange = [this](TObject*) { form->Edit1->SetText("bad"); };
    Paste(*form->Edit2, "20");
    EXPECT_EQ(Said(*backend), (TSaid{{"经验消耗： 4222"}}));
    ASSERT_EQ(backend->Dialogs.size(), 1u);
    EXPECT_EQ(backend->Dialogs.front().Kind, TShownDialog::Error);
}
