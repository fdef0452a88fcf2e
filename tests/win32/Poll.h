// Waiting on what the program's own state answers (its focus, its windows, whether it holds the
// mouse): the condition is read every pollMs, for up to timeoutMs by the clock. The bound is where
// the caller gives up or acts again, never a time a test waits out.
#pragma once

#include <windows.h>

// Whether cond held by timeoutMs (read once more at the bound).
template <class Cond>
bool PollUntil(Cond cond, DWORD timeoutMs, DWORD pollMs) {
    const DWORD start = GetTickCount();
    while (!cond()) {
        if (GetTickCount() - start >= timeoutMs) return cond();
        Sleep(pollMs);
    }
    return true;
}
