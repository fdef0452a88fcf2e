// A form's native window: a plain top-level QWidget of fixed client size with the form's caption
// and background, holding a native widget for every control at its designed place. It owns the
// controls' peers, names each label's buddy and chains the controls in tab order; closing it ends
// the event loop.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "platform/Form.h"

// The top-level widget; its own class so that assistive technology can be told it is a frame, and
// so that it hears of the desktop's new colours.
class TQtWindow : public QWidget {
public:
    TQtWindow() = default;
    // After the application's palette changed (a new desktop theme) and the widgets took it.
    std::function<void()> OnPaletteChange;

protected:
    bool event(QEvent* event) override;
};

class TQtFormPeer : public TFormPeer {
public:
    explicit TQtFormPeer(TForm& form);
    ~TQtFormPeer() override;

    TQtWindow* Window() const { return FWindow.get(); }
    // The native widget showing control.
    QWidget* WidgetOf(const TControl& control) const;

    // Centres the window on the screen, focuses the first control in tab order, shows it.
    void Show();

    void CaptionChanged() override;

private:
    void Build(TWinControl& parent, QWidget* native);
    // The window's ground, the form's colour as the palette now gives it.
    void ApplyWindowColor();

    TForm& FForm;
    std::unique_ptr<TQtWindow> FWindow;
    struct TChild {
        TControl* Control;
        QWidget* Widget;
        std::unique_ptr<TControlPeer> Peer;
    };
    std::vector<TChild> FChildren;  // destroyed before the window that owns their widgets
};
