/*
 * Checks the controls and the form without a real window. Recording peers count what a control
 * sends to its native side, and handlers record what it raises, so the tests can tell a change
 * made by the program from one made by the user. The key tests follow a typed character through
 * OnKeyPress to the action the peer must take. The form tests build from small layouts, in the
 * order the form needs: construction first, then ConnectEvents, after which handlers run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "support/Recorder.h"
#include "support/RowTrace.h"

// A failure shows the action as its kind and character.
void PrintTo(const TKeyAction& action, std::ostream* out) {
    // Indexed by the action's Kind, so the names must stand in the order of its enumerators.
    static const char* const kinds[] = {"Nothing", "Native", "Insert", "Backspace"};
    *out << kinds[action.Kind] << " " << static_cast<unsigned>(action.Key);
}

TEST(Edit, AssigningTheShownTextDoesNothingAndAnyOtherTextRaisesChangeAtOnce) {
    TEdit edit("Edit");
    TPeerLog log;
    TRecordingPeer peer(log);
    edit.SetPeer(&peer);
    std::vector<std::string> seen;
    edit.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &edit);
        seen.push_back(edit.Text());
    };
    edit.SetText("");
    EXPECT_TRUE(seen.empty());
    edit.SetText("12");
    edit.SetText("12");
    edit.SetText("3");
    EXPECT_EQ(seen, (std::vector<std::string>{"12", "3"}));
    // Four assignments, two real changes: the first "" and the second "12" match the text already
    // held and never reach the peer.
    EXPECT_EQ(log.Text, 2);

    // A change made inside the handler runs the handler again, nested, before the outer returns.
    std::vector<std::string> order;
    edit.OnChange = [&](TObject*) {
        order.push_back("in " + edit.Text());
        // Only "a" triggers the inner assignment, so the nesting stops after one level. The outer
        // call then reads "b" on its way out, hence "out b" twice.
        if (edit.Text() == "a") edit.SetText("b");
        order.push_back("out " + edit.Text());
    };
    edit.SetText("a");
    EXPECT_EQ(order, (std::vector<std::string>{"in a", "in b", "out b", "out b"}));
}

TEST(Edit, UserEditsAreStoredWithoutBeingMirroredBack) {
    TEdit edit("Edit");
    TPeerLog log;
    TRecordingPeer peer(log);
    edit.SetPeer(&peer);
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    edit.UserEdited("05");
    edit.UserEdited("05");
    EXPECT_EQ(edit.Text(), "05");
    EXPECT_EQ(changes, 1);
    // The native field already holds what the user typed; writing it back would show up here as a
    // count above zero.
    EXPECT_EQ(log.Text, 0);
}

TEST(Edit, ColourIsTheWindowColourUntilSetAndEachChangeIsShown) {
    TEdit edit("Edit");
    TPeerLog log;
    TRecordingPeer peer(log);
    edit.SetPeer(&peer);
    EXPECT_EQ(edit.Color(), clWindow);
    edit.SetReadOnly(true);
    EXPECT_EQ(edit.Color(), clWindow);
    edit.SetColor(clWindow);
    // Setting the colour the edit already has by default must not reach the peer, though no colour
    // was set before.
    EXPECT_EQ(log.Color, 0);
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    edit.SetColor(clBtnFace);
    edit.SetColor(clBtnFace);
    edit.SetColor(clRed);
    EXPECT_EQ(edit.Color(), clRed);
    // One for clBtnFace, whose repeat is dropped, and one for clRed.
    EXPECT_EQ(log.Color, 2);
    EXPECT_EQ(changes, 0);
}

TEST(Edit, KeyPressHandlerMayReplaceOrDiscardTheCharacter) {
    TEdit edit("Edit");
    TChar key = U'a';
    EXPECT_TRUE(edit.UserKeyPress(key)) << "no handler: every character goes in";
    // The key is passed by reference: writing 0 discards the character, and any other value takes
    // its place.
    edit.OnKeyPress = [](TObject*, TChar& k) { k = k == U'x' ? 0 : U'y'; };
    key = U'x';
    EXPECT_FALSE(edit.UserKeyPress(key));
    key = U'q';
    EXPECT_TRUE(edit.UserKeyPress(key));
    EXPECT_EQ(key, U'y');
}

TEST(Edit, WhatThePeerDoesWithATypedKeyIsDecidedByTheEdit) {
    // The handler replaces each character by what the row says (0 discards it); "throw" fails.
    const TChar Throws = 0xFFFFFFFF;
    // Each row gives the typed key, what the handler leaves in its place, and the expected action.
    // An unchanged key stays with the native field, except Return, line feed and Escape. A changed
    // key becomes an insertion, a Backspace for 8, or nothing for other control characters. In a
    // read-only field a changed key does nothing.
    const struct {
        int line;
        TChar typed, replaced;
        bool readOnly;
        TKeyAction action;
    } cases[] = {
        {__LINE__, U'5', U'5', false, {TKeyAction::Native, U'5'}},
        {__LINE__, U'中', U'中', false, {TKeyAction::Native, U'中'}},
        {__LINE__, U'\b', U'\b', false, {TKeyAction::Native, U'\b'}},
        {__LINE__, 22, 22, false, {TKeyAction::Native, 22}},  // Ctrl+V: the field pastes
        {__LINE__, U'\r', U'\r', false, {}},
        {__LINE__, U'\n', U'\n', false, {}},
        {__LINE__, U'\x1b', U'\x1b', false, {}},
        {__LINE__, U'a', 0, false, {}},
        {__LINE__, U'a', Throws, false, {}},
        {__LINE__, U'a', U'b', false, {TKeyAction::Insert, U'b'}},
        {__LINE__, U'a', U'中', false, {TKeyAction::Insert, U'中'}},
        {__LINE__, U'a', U'\b', false, {TKeyAction::Backspace, U'\b'}},
        {__LINE__, U'a', 1, false, {}},
        {__LINE__, U'a', 0x7F, false, {}},
        {__LINE__, U'a', U'\r', false, {}},
        {__LINE__, U'\r', U'a', false, {TKeyAction::Insert, U'a'}},
        // A read-only field refuses on its own what it does natively; the peer types nothing into it.
        {__LINE__, U'5', U'5', true, {TKeyAction::Native, U'5'}},
        {__LINE__, U'a', U'b', true, {}},
        {__LINE__, U'a', U'\b', true, {}},
    };
    for (const auto& c : cases) {
        ROW_TRACE(c.line);
        // A new edit for each row, so no text or read-only state carries over.
        TEdit edit("Edit");
        edit.SetReadOnly(c.readOnly);
        std::vector<TChar> offered;
        edit.OnKeyPress = [&](TObject*, TChar& key) {
            offered.push_back(key);
            // The marker lies above U+10FFFF, the last Unicode code point, so it cannot be
            // mistaken for a replacement character.
            if (c.replaced == Throws) throw std::runtime_error("handler failed");
            key = c.replaced;
        };
        EXPECT_EQ(edit.UserKey(c.typed), c.action);
        // A second offer to the handler, or one made after the replacement, would show up in this
        // list.
        EXPECT_EQ(offered, std::vector<TChar>{c.typed}) << "offered once, as typed";
    }
}

TEST(Edit, CharactersArrivingTogetherAreFilteredAndInsertedOneByOne) {
    // As an input method delivers them: each offered in turn, each insertion (and whatever it
    // leads to) done before the next is offered; a discarded one is not inserted, nor a control
    // character other than 8, nor anything in a read-only field.
    TEdit edit("Edit1");
    std::vector<std::string> events;
    // Discards one character and replaces another, so that the offered and inserted codes can
    // differ: 'a' is offered as 97 and inserted as 98.
    edit.OnKeyPress = [&](TObject*, TChar& key) {
        events.push_back("offered " + std::to_string(static_cast<unsigned>(key)));
        if (key == U'中') key = 0;
        if (key == U'a') key = U'b';
    };
    const struct {
        std::u32string Keys;
        bool ReadOnly;
        std::vector<std::string> Events;
    } cases[] = {
        {U"5", false, {"offered 53", "inserted 53"}},
        {U"中", false, {"offered 20013"}},
        {U"1中2", false, {"offered 49", "inserted 49", "offered 20013", "offered 50", "inserted 50"}},
        {U"a", false, {"offered 97", "inserted 98"}},
        {U"\b", false, {"offered 8", "deleted"}},
        {U"\r\x1b\x01\x7f", false, {"offered 13", "offered 27", "offered 1", "offered 127"}},
        {U"5a\b", true, {"offered 53", "offered 97", "offered 8"}},
        {U"", false, {}},
    };
    for (const auto& c : cases) {
        // The edit and the event list are shared by all rows, so both are reset before each one.
        events.clear();
        edit.SetReadOnly(c.ReadOnly);
        // The callback plays the peer. Here even an unchanged '5' arrives as an insertion, not as
        // a native key as with UserKey, because no native key press stands behind it.
        edit.UserKeyPresses(c.Keys, [&](const TKeyAction& action) {
            if (action.Kind == TKeyAction::Backspace) events.push_back("deleted");
            else if (action.Kind == TKeyAction::Insert)
                events.push_back("inserted " + std::to_string(static_cast<unsigned>(action.Key)));
            else events.push_back("other action");
        });
        EXPECT_EQ(events, c.Events) << events.size();
    }
}

TEST(ComboBox, OnlyUserPicksRaiseChangeAndEveryPickDoes) {
    TComboBox combo("Combo");
    TPeerLog log;
    TRecordingPeer peer(log);
    combo.SetPeer(&peer);
    combo.SetItems({"a", "b"});
    int changes = 0;
    combo.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &combo);
        ++changes;
    };
    combo.SetItemIndex(1);
    // Index 5 is past the two entries and becomes -1, no selection. That still reaches the peer,
    // which makes the count 2.
    combo.SetItemIndex(5);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(log.ItemIndex, 2);
    combo.UserSelected(0);
    // Picking the entry already selected raises OnChange again, unlike assigning the same text to
    // an edit.
    combo.UserSelected(0);
    combo.UserSelected(2);  // no such entry: ignored
    EXPECT_EQ(combo.ItemIndex(), 0);
    EXPECT_EQ(changes, 2);
}

TEST(CheckBox, OnlyUserTogglesRaiseClick) {
    TCheckBox check("Check");
    int clicks = 0;
    check.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &check);
        ++clicks;
    };
    // Set by the program, so no click is raised. The two user clicks below then go from checked to
    // unchecked and back.
    check.SetChecked(true);
    EXPECT_EQ(clicks, 0);
    user::Click(check);
    EXPECT_FALSE(check.Checked());
    user::Click(check);
    EXPECT_TRUE(check.Checked());
    EXPECT_EQ(clicks, 2);
}

namespace {

// Returns a new description on each call, so a test may spoil its own copy. The edit must stay
// second, since tests reach it as Components[1]. Designated initializers have to follow the order
// in which the fields are declared.
TFormDesc SmallLayout() {
    return TFormDesc{.Name = "F",
                     .Components = {{.Kind = TComponentKind::GroupBox, .Name = "G", .Parent = "F"},
                                    {.Kind = TComponentKind::Edit,
                                     .Name = "E",
                                     .Parent = "G",
                                     .Text = "1",
                                     .OnChange = "Changed",
                                     .OnKeyPress = "Key"}}};
}

// Turns the handler names of a layout into functions. An unknown name gives an empty function,
// which ConnectEvents must answer with std::logic_error.
class TSmallForm : public TForm {
public:
    explicit TSmallForm(const TFormDesc& d) : TForm(d) {}
    int changes = 0;

protected:
    TNotifyEvent NotifyHandler(const std::string& name) override {
        // Captures the form itself, so the handler must not be called after the form is gone.
        if (name == "Changed") return [this](TObject*) { ++changes; };
        return {};
    }
    TKeyPressEvent KeyPressHandler(const std::string& name) override {
        if (name == "Key") return [](TObject*, TChar&) {};
        return {};
    }
};

}  // namespace

TEST(Form, BuildsFromItsLayoutAndConnectsEventsOnlyWhenAsked) {
    const TFormDesc desc = SmallLayout();
    TSmallForm form(desc);
    auto* edit = form.Component<TEdit>("E");
    EXPECT_EQ(edit->Text(), "1");
    EXPECT_EQ(edit->Parent(), form.Component<TWinControl>("G"));
    // Made before ConnectEvents, so the handler is not attached yet and the count stays 0.
    edit->SetText("2");
    EXPECT_EQ(form.changes, 0);
    form.ConnectEvents();
    edit->SetText("3");
    EXPECT_EQ(form.changes, 1);
    // A name that exists but belongs to another class fails in the same way as a name that does
    // not exist.
    EXPECT_THROW(form.Component<TComboBox>("E"), std::logic_error);
    EXPECT_THROW(form.Component<TEdit>("Nope"), std::logic_error);
}

// A layout made on the spot is gone once the form stands; the form reads only what it kept.
TEST(Form, WorksAfterTheLayoutItWasBuiltFromIsGone) {
    // The lambda's result is a temporary that dies at the end of this declaration. Everything
    // checked afterwards, the handler names included, must come from what the form has kept.
    TSmallForm form([] {
        TFormDesc layout = SmallLayout();
        layout.Color = clRed;
        return layout;
    }());
    EXPECT_EQ(form.Color(), clRed);
    form.ConnectEvents();
    auto* edit = form.Component<TEdit>("E");
    EXPECT_TRUE(edit->OnKeyPress);
    edit->SetText("2");
    EXPECT_EQ(form.changes, 1);
}

TEST(Form, AWrongNameInTheLayoutFailsAtCreation) {
    TFormDesc badParent = SmallLayout();
    badParent.Components[1].Parent = "Missing";
    // The braces matter: with parentheses this statement would declare a variable named badParent
    // instead of building a form from it.
    EXPECT_THROW(TSmallForm{badParent}, std::logic_error);

    TFormDesc duplicate = SmallLayout();
    // Gives the edit the name of the group box, so a lookup by name would have two answers.
    duplicate.Components[1].Name = "G";
    EXPECT_THROW(TSmallForm{duplicate}, std::logic_error);

    TFormDesc badHandler = SmallLayout();
    badHandler.Components[1].OnChange = "NoSuchHandler";
    // Handler names are not looked up during construction, so this form builds and only connecting
    // it fails.
    TSmallForm form(badHandler);
    EXPECT_THROW(form.ConnectEvents(), std::logic_error);
}

namespace {

// Says which Make the form called, for which control.
struct TNamingFactory : TPeerFactory {
    // The overload that runs shows which class the form took the control for, and the list keeps
    // the order of the calls.
    std::vector<std::string> Made;
    void Make(TLabel& c) override { Made.push_back("label " + c.Name()); }
    void Make(TGroupBox& c) override { Made.push_back("group box " + c.Name()); }
    void Make(TEdit& c) override { Made.push_back("edit " + c.Name()); }
    void Make(TComboBox& c) override { Made.push_back("combo box " + c.Name()); }
    void Make(TCheckBox& c) override { Made.push_back("check box " + c.Name()); }
};

// One component of each kind, each with its own one-letter name, so a test row can pick a class by
// name alone.
TFormDesc OneOfEachKind() {
    using K = TComponentKind;
    return TFormDesc{.Name = "F",
                     .Components = {{.Kind = K::GroupBox, .Name = "G", .Parent = "F"},
                                    {.Kind = K::Label, .Name = "L", .Parent = "G"},
                                    {.Kind = K::Edit, .Name = "E", .Parent = "G"},
                                    {.Kind = K::ComboBox, .Name = "C", .Parent = "F"},
                                    {.Kind = K::CheckBox, .Name = "K", .Parent = "F"},
                                    {.Kind = K::XPManifest, .Name = "X", .Parent = "F"}}};
}

}  // namespace

TEST(Form, MakesEachControlsPeerThroughTheMakeOfItsClass) {
    TSmallForm form(OneOfEachKind());
    TNamingFactory factory;
    // Fetched as plain TControl, so MakePeer has to find the real class itself. The order differs
    // from the layout's, which shows that each call makes the peer of the control it was given.
    for (const char* name : {"K", "C", "E", "L", "G"}) form.MakePeer(*form.Component<TControl>(name), factory);
    EXPECT_EQ(factory.Made,
              (std::vector<std::string>{"check box K", "combo box C", "edit E", "label L", "group box G"}));
    // Shares its name with the form's own edit, so comparing names would not be enough to refuse
    // it.
    TEdit stranger("E");
    EXPECT_THROW(form.MakePeer(stranger, factory), std::logic_error) << "a control of another form";
    // Still five: the refused control must not have reached the factory.
    EXPECT_EQ(factory.Made.size(), 5u);
}

TEST(Form, EachClassConnectsTheEventsItHasAndAHandlerForAnyOtherFailsAtConnection) {
    using D = TComponentDesc;
    const struct {
        const char* component;
        // A pointer to member, so that each row names the description field that its handler name
        // is written to.
        std::string D::*event;
        const char* eventName;
        bool has;
    } cases[] = {
        {"E", &D::OnChange, "OnChange", true},      {"E", &D::OnKeyPress, "OnKeyPress", true},
        {"E", &D::OnClick, "OnClick", false},       {"C", &D::OnChange, "OnChange", true},
        {"C", &D::OnKeyPress, "OnKeyPress", false}, {"C", &D::OnClick, "OnClick", false},
        {"K", &D::OnClick, "OnClick", true},        {"K", &D::OnChange, "OnChange", false},
        {"K", &D::OnKeyPress, "OnKeyPress", false}, {"L", &D::OnChange, "OnChange", false},
        {"G", &D::OnClick, "OnClick", false},       {"X", &D::OnChange, "OnChange", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.component << "." << c.eventName);
        TFormDesc layout = OneOfEachKind();
        // Each event gets a name that its own lookup knows: "Key" for OnKeyPress, "Changed" for
        // the others. A failure in the rows without the event therefore comes from the class
        // lacking it, not from an unknown handler.
        for (TComponentDesc& d : layout.Components)
            if (d.Name == c.component) d.*c.event = c.event == &D::OnKeyPress ? "Key" : "Changed";
        TSmallForm form(layout);
        if (!c.has) {
            EXPECT_THROW(form.ConnectEvents(), std::logic_error);
            // The form could not be connected, so there is no handler to look for.
            continue;
        }
        form.ConnectEvents();
        TComponent* component = form.FindComponent(c.component);
        bool connected = false;
        // At most one of the three casts succeeds. An edit gets here only with OnChange or
        // OnKeyPress, since its OnClick row has already left the loop; that is why two outcomes
        // are enough.
        if (auto* edit = dynamic_cast<TEdit*>(component))
            connected = c.event == &D::OnChange ? bool(edit->OnChange) : bool(edit->OnKeyPress);
        if (auto* combo = dynamic_cast<TComboBox*>(component)) connected = bool(combo->OnChange);
        if (auto* check = dynamic_cast<TCheckBox*>(component)) connected = bool(check->OnClick);
        EXPECT_TRUE(connected);
    }
}
