// A form's window on the page: a panel of fixed client size with the form's background and font,
// holding an element for every control at its designed place, in CSS pixels (so the browser's
// zoom scales it), centred in the viewport by the program's placement rule, which the browser
// keeps as the viewport changes. Until it is shown it takes no input (it is inert): its elements
// may be the page's markup, drawn before the program runs. The form's caption is the page's
// title. It owns the controls' peers; the elements stand in tab order, so Tab visits
// the controls as the window's tab order says, and each control carries the name assistive
// technology announces.
#pragma once

#include <memory>
#include <vector>

#include "WebControl.h"
#include "platform/Form.h"

class TWebFormPeer : public TFormPeer {
public:
    explicit TWebFormPeer(TForm& form);
    ~TWebFormPeer() override;

    // Lets the window take input, focuses the first control in tab order.
    void Show();

    void CaptionChanged() override;

private:
    void Build(TWinControl& parent, TElement element);
    const TWebControlPeer& PeerOf(const TControl& control) const;

    TForm& FForm;
    TElement FWindow;
    struct TChild {
        TControl* Control;
        std::unique_ptr<TWebControlPeer> Peer;
    };
    std::vector<TChild> FChildren;
};
