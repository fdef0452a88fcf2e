// The program's entry, the same for every platform: the backend linked in shows the window.
// Command-line arguments are ignored.
#include "platform/Application.h"
#include "ui/Unit1.h"

int main() {
    TApplication application(CreateBackend());
    return RunProgram([] {
        Application->Initialize();
        Application->SetTitle(ApplicationTitle);
        Application->CreateForm(Form1);
        Application->Run();
    });
}
