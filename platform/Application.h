// The application object: its title, its forms, the message loop, and the two ways the program
// speaks outside its window (the message dialog and the error display). Both carry the title.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Backend.h"
#include "Form.h"

class Exception;

class TApplication {
public:
    explicit TApplication(std::unique_ptr<TBackend> backend);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title);

    // Creates a form of class T and stores it in ref; the first form created is the main form.
    template <class T>
    void CreateForm(T*& ref) {
        auto form = std::make_unique<T>();
        ref = form.get();
        AdoptForm(std::move(form));
    }
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form and dispatches user actions until it is closed.
    void Run();

    // The modal message dialog: text, one "OK" button, no icon, captioned with the title.
    void MessageDialog(const std::string& text);
    // The default error display: the error's message, closed by a period, in the error box.
    void ShowException(const Exception& error);

    TBackend& Backend() { return *FBackend; }

private:
    // Not "AddForm": windows.h defines that name as a macro.
    void AdoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<TBackend> FBackend;  // outlives the forms and their native windows
    std::string FTitle;
    std::vector<std::unique_ptr<TForm>> FForms;
    TForm* FMainForm = nullptr;
};

// The application of this program; set while a TApplication exists.
extern TApplication* Application;

// Runs the program: its start-up and its message loop. An error that escapes them (a window the
// system cannot make) goes to the error display, and the exit code is then 1; otherwise 0.
int RunProgram(const std::function<void()>& program) noexcept;

// The error display's text for a message: a "." is added unless the text is empty or already ends
// in a character whose code is not above that of ".".
std::string ErrorDisplayText(const std::string& message);
