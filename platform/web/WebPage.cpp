/*
 * Turns the page functions' raw results into C++ values.
 */
#include "WebPage.h"

#include <cstdlib>

std::string FieldValue(TElement field) {
    char* value = orv_page_field_value(field);
    std::string text(value);
    // The string holds its own copy by now.
    std::free(value);
    return text;
}

TViewport Viewport() {
    int size[2] = {0, 0};
    orv_page_viewport(size);
    return {size[0], size[1]};
}
