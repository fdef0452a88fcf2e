// One key going down or up as the keyboard sends it, for SendInput: its virtual key, its scan
// code, and the extended flag the navigation keys carry on a real keyboard.
#pragma once

#include <windows.h>

INPUT KeyInput(WORD vk, bool up);
