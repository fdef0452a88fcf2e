// The program's entry, the same for every platform: the backend linked in shows the window.
// Command-line arguments are ignored.
#include "app/Start.h"

int main() {
    TApplication application(CreateBackend());
    return RunProgram([] {
        StartProgram();
        Application->Run();
    });
}
