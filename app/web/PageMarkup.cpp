// Prints the window's markup: the elements the web peers make for the calculator's window, made
// by the same peers as on the page but in a document of the build's own (PageMarkup.js), as the
// page holds them once the window is made and before it is shown. The build writes it into
// index.html, so the browser draws the window while the module loads; the peers take those
// elements over then (platform/web/WebPage.js).
#include "app/Start.h"

extern "C" void orv_markup_write();

int main() {
    TApplication application(CreateBackend());
    return RunProgram([] {
        StartProgram();
        orv_markup_write();
    });
}
