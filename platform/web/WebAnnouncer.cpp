#include "WebAnnouncer.h"

#include "WebGraphics.h"

TWebAnnouncer::TWebAnnouncer() : FRegion(CreateElement("div", 0)) {
    // Made with the page, empty: a reader follows a region that is there before it changes.
    SetAttribute(FRegion, "id", "orv-status");
    SetAttribute(FRegion, "role", "status");
    SetAttribute(FRegion, "aria-live", "polite");
    SetAttribute(FRegion, "aria-atomic", "true");
    // Hidden from the eye only: display:none or visibility:hidden would hide it from readers too.
    SetAttribute(FRegion, "style",
                 "position: absolute; left: 0; top: 0; width: 1px; height: 1px; margin: -1px; padding: 0; "
                 "border: 0; overflow: hidden; clip-path: inset(50%); white-space: nowrap");
}

void TWebAnnouncer::Say(const std::string& text) { SetElementText(FRegion, text); }

void TWebAnnouncer::UseFont(const TFontDesc& font) { ApplyFont(FRegion, font); }
