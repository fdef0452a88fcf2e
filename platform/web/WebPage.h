// The page's elements as the web peers reach them: each is a small integer handle, made and
// changed through the functions of WebPage.js. Handle 0 is the page's body. An element made may
// be one of the page's markup, taken over (see WebPage.js): what a peer sets at its making is
// what that markup shows.
#pragma once

#include <string>

using TElement = int;

extern "C" {
TElement orv_page_create(const char* tag, TElement parent);
void orv_page_set_attribute(TElement element, const char* name, const char* value);
void orv_page_remove_attribute(TElement element, const char* name);
void orv_page_set_style(TElement element, const char* name, const char* value);
// A width or height below 0 leaves it as it is.
void orv_page_set_bounds(TElement element, int left, int top, int width, int height);
void orv_page_set_text(TElement element, const char* text);
void orv_page_set_title(const char* text);
void orv_page_focus(TElement element);
// Once the window is shown: the keys it was given before the program ran are offered to it.
void orv_page_replay_early_input();
void orv_page_viewport(int* size);

char* orv_page_field_value(TElement field);  // malloc'ed
void orv_page_set_field_value(TElement field, const char* text);
void orv_page_field_insert(TElement field, char32_t character);
void orv_page_field_backspace(TElement field);
void orv_page_listen_edit(TElement field, void* peer);

// A drop-down list: the combobox element; its entries each entryHeight pixels high.
TElement orv_page_create_list(TElement parent, const char* name, int entryHeight);
void orv_page_add_list_entry(TElement list, const char* text);
void orv_page_set_list_index(TElement list, int index);
void orv_page_listen_list(TElement list, void* peer);

void orv_page_set_checked(TElement box, int checked);
void orv_page_listen_check(TElement box, void* peer);

TElement orv_page_open_box(int stop, const char* caption, const char* text, int* size);
// The error box: what its layout is computed from, its text measured, its parts placed.
void orv_page_box_metrics(TElement box, int* metrics);
void orv_page_measure_box_text(TElement box, int length, int width, int longText, int* size);
void orv_page_lay_out_box(TElement box, const int* layout, int longText, int* size);
void orv_page_place_box(TElement box, int left, int top);
void orv_page_remove_box(TElement box);
}

// The same with C++ strings.
inline TElement CreateElement(const char* tag, TElement parent) { return orv_page_create(tag, parent); }
inline void SetAttribute(TElement e, const char* name, const std::string& value) {
    orv_page_set_attribute(e, name, value.c_str());
}
inline void SetStyle(TElement e, const char* name, const std::string& value) {
    orv_page_set_style(e, name, value.c_str());
}
inline void SetElementText(TElement e, const std::string& text) { orv_page_set_text(e, text.c_str()); }
std::string FieldValue(TElement field);

// The viewport: the page's visible area in CSS pixels.
struct TViewport {
    int Width = 0, Height = 0;
};
TViewport Viewport();
