/*
 * Checks the application object against a recording backend that notes dialogs, runs and
 * announcements instead of showing them. Errors are raised in event handlers or while a form is
 * created, and must end as titled dialogs rather than leave the call. The last test nests user
 * actions and expects announcements only when the outermost one ends.
 */
#include "platform/Application.h"

#include <gtest/gtest.h>

#include "platform/Announcement.h"
#include "platform/Dialogs.h"
#include "platform/Edit.h"
#include "platform/IntegerText.h"
#include "support/Recorder.h"

TEST(ErrorDisplay, ClosesTheMessageWithAPeriodUnlessItEndsInPunctuationUpToThePeriod) {
    struct Case {
        const char* message;
        const char* shown;
    };
    // The boundary lies between '.' and '/', neighbours in ASCII at 46 and 47: "done." stays as it
    // is and "a/" gains a period. An empty message stays empty.
    for (const Case c : {Case{"", ""}, Case{"'' is not a valid integer value", "'' is not a valid integer value."},
                         Case{"done.", "done."}, Case{"a-", "a-"}, Case{"quoted'", "quoted'"}, Case{"a/", "a/."},
                         Case{"7", "7."}, Case{"错误", "错误."}}) {
        EXPECT_EQ(ErrorDisplayText(c.message), c.shown) << c.message;
    }
}

namespace {

struct ApplicationFixture : testing::Test {
    TRecordingBackend* backend = nullptr;
    std::unique_ptr<TApplication> app;
    void SetUp() override {
        auto recorder = std::make_unique<TRecordingBackend>();
        // Taken before the move, which leaves recorder empty. The pointer is good only while the
        // application keeps the backend.
        backend = recorder.get();
        app = std::make_unique<TApplication>(std::move(recorder));
        app->SetTitle("Title");
    }
};

}  // namespace

TEST_F(ApplicationFixture, DialogsCarryTheTitle) {
    // ShowMessage is given no application, so it depends on this global pointing at the one just
    // built.
    EXPECT_EQ(Application, app.get());
    ShowMessage("hello");
    app->ShowException(EConvertError("'x' is not a valid integer value"));
    EXPECT_EQ(backend->Dialogs,
              (std::vector<TShownDialog>{{TShownDialog::Message, "Title", "hello"},
                                         {TShownDialog::Error, "Title", "'x' is not a valid integer value."}}));
}

TEST_F(ApplicationFixture, AnErrorEscapingAHandlerStopsAtTheBoundaryAndIsShown) {
    TEdit edit("Edit");
    edit.OnChange = [](TObject*) { StrToInt("abc"); };
    edit.OnKeyPress = [](TObject*, TChar&) { throw std::runtime_error("boom"); };
    // The text is stored before OnChange runs, which is why "abc" is still there after StrToInt
    // has thrown.
    edit.UserEdited("abc");  // must not throw
    TChar key = U'1';
    EXPECT_FALSE(edit.UserKeyPress(key)) << "a failed key handler inserts nothing";
    EXPECT_EQ(edit.Text(), "abc") << "what the handler wrote before the error stays";
    EXPECT_EQ(backend->Dialogs,
              (std::vector<TShownDialog>{{TShownDialog::Error, "Title", "'abc' is not a valid integer value."},
                                         {TShownDialog::Error, "Title", "boom."}}));
}

namespace {

const TFormDesc PlainLayout{.Name = "Plain"};

// CreateForm is handed only a pointer variable, so the form type has to bring its own layout.
struct TPlain : TForm {
    TPlain() : TForm(PlainLayout) {}
};

}  // namespace

TEST_F(ApplicationFixture, FirstFormIsTheMainFormAndRunShowsIt) {
    TPlain* first = nullptr;
    TPlain* second = nullptr;
    app->CreateForm(first);
    app->CreateForm(second);
    EXPECT_EQ(app->MainForm(), first);
    app->Run();
    EXPECT_EQ(backend->Runs, 1);
}

namespace {

// A backend on which no window can be made.
struct TNoWindows : TRecordingBackend {
    // Fails where the form's window would be made, so the error comes out of CreateForm, inside
    // RunProgram.
    std::unique_ptr<TFormPeer> CreatePeers(TForm&) override { throw std::runtime_error("cannot create the window"); }
};

}  // namespace

TEST(RunProgram, AWindowThatCannotBeMadeIsShownAndEndsWithCodeOne) {
    for (const bool windows : {true, false}) {
        auto made = windows ? std::make_unique<TRecordingBackend>() : std::make_unique<TNoWindows>();
        // Bound before the move, so the records can still be read once the application holds the
        // backend.
        TRecordingBackend& backend = *made;
        TApplication app(std::move(made));
        TPlain* form = nullptr;
        const int code = RunProgram([&] {
            app.SetTitle("Title");
            // When this throws, Run below is skipped; hence zero runs and exit code 1.
            app.CreateForm(form);
            app.Run();
        });
        if (windows) {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(backend.Runs, 1);
            EXPECT_TRUE(backend.Dialogs.empty());
        } else {
            EXPECT_EQ(code, 1);
            EXPECT_EQ(backend.Runs, 0) << "no loop runs without the window";
            EXPECT_EQ(backend.Dialogs,
                      (std::vector<TShownDialog>{{TShownDialog::Error, "Title", "cannot create the window."}}));
        }
    }
}

TEST_F(ApplicationFixture, ActionsInsideAnActionAreSaidOnceTheOutermostEnds) {
    TEdit result("Result");
    result.SetReadOnly(true);
    result.SetAccessibleName("结果：");
    TEdit level("Level");
    // Each edit of the level rewrites the read-only result, and that result is what gets
    // announced.
    level.OnChange = [&](TObject*) { result.SetText(level.Text()); };
    {
        // As a modal box's own loop runs the player's actions inside the one that showed it.
        const TUserAction outer;
        level.UserEdited("1");
        EXPECT_TRUE(backend->Announced.empty()) << "said while the outer action still runs";
        level.UserEdited("2");
    }
    ASSERT_EQ(backend->Announced, (std::vector<std::vector<TAnnouncement>>{{{&result, "结果： 2"}}}));
    // Several announcements become one text, joined by a full-width comma.
    EXPECT_EQ(CombinedText({{&result, "结果： 2"}, {&level, "等级： 3"}}), "结果： 2，等级： 3");
}
