#include "Announcement.h"

#include <algorithm>

#include "Application.h"
#include "Edit.h"
#include "Labelling.h"

namespace {

struct TNoted {
    const TEdit* Field;
    std::string Before;
};

// The actions under way, and the result fields changed since the outermost one began, in the
// order of their first change. The components run on one thread, the backend's.
int Depth = 0;
std::vector<TNoted> Noted;

}  // namespace

TUserAction::TUserAction() noexcept { ++Depth; }

TUserAction::~TUserAction() {
    if (--Depth > 0) return;
    std::vector<TNoted> noted;
    noted.swap(Noted);
    Guarded([&] {
        std::vector<TAnnouncement> said;
        for (const TNoted& n : noted)
            if (n.Field->Text() != n.Before) said.push_back({n.Field, AnnouncementOf(*n.Field)});
        if (!said.empty() && Application) Application->Backend().Announce(said);
    });
}

void NoteResultChange(const TEdit& field, const std::string& before) {
    if (Depth == 0) return;
    const bool known = std::any_of(Noted.begin(), Noted.end(), [&](const TNoted& n) { return n.Field == &field; });
    if (!known) Noted.push_back({&field, before});
}

std::string AnnouncementOf(const TEdit& field) { return AccessibleNameOf(field) + "： " + field.Text(); }

std::string CombinedText(const std::vector<TAnnouncement>& announcements) {
    std::string text;
    for (const TAnnouncement& a : announcements) text += (text.empty() ? "" : "，") + a.Text;
    return text;
}
