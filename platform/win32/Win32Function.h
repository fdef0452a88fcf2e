// A function of a system DLL that older Windows lack, looked up at run time, so that the program
// imports nothing Windows 7 does not have and still starts there.
#pragma once

#include <windows.h>

// The function name of module as the type Fn; null when the module or the function is not there.
template <typename Fn>
Fn FindFunction(HMODULE module, const char* name) {
    if (!module) return nullptr;
    // Through a plain function pointer type: GetProcAddress's own type says nothing of the call.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
