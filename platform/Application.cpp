/*
 * Joins the backend to the forms and publishes itself through the global that ShowMessage looks
 * up. Each adopted form gets its peer from the backend. Run hands the first form to the backend's
 * loop, and does nothing without one.
 */
#include "Application.h"

#include <stdexcept>

#include "Dialogs.h"
#include "ErrorBoundary.h"
#include "Exception.h"

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<TBackend> backend) : FBackend(std::move(backend)) {
    if (!FBackend) throw std::invalid_argument("an application needs a backend");
    Application = this;
}

TApplication::~TApplication() {
    // Forms are destroyed while the backend and the global still exist.
    FForms.clear();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() { FBackend->Initialize(); }

void TApplication::SetTitle(const std::string& title) {
    FTitle = title;
    FBackend->TitleChanged(FTitle);
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    TForm& f = *form;
    FForms.push_back(std::move(form));
    f.AttachPeer(FBackend->CreatePeers(f));
    f.ConnectEvents();
    // Set last, so a form whose peers could not be built never becomes the main form.
    if (!FMainForm) FMainForm = &f;
}

void TApplication::Run() {
    if (FMainForm) FBackend->Run(*FMainForm);
}

void TApplication::MessageDialog(const std::string& text) { FBackend->ShowMessageDialog(FTitle, text); }

void TApplication::ShowException(const Exception& error) {
    FBackend->ShowErrorBox(FTitle, ErrorDisplayText(error.Message()));
}

int RunProgram(const std::function<void()>& program) noexcept {
    try {
        program();
        return 0;
    } catch (...) {
        HandleCurrentException();
        return 1;
    }
}

std::string ErrorDisplayText(const std::string& message) {
    // "Failed!" stays as it is, since "!" (33) is below "." (46). The unsigned casts make bytes
    // from 128 up count as above it, so they get the period.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= static_cast<unsigned char>('.'))
        return message;
    return message + ".";
}

void ShowMessage(const std::string& text) {
    if (Application) Application->MessageDialog(text);
}
