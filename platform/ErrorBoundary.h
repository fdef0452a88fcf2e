// The one place where errors stop. Every entry from a backend into the components runs through
// Guarded(): an error that escapes a handler is shown by the application's error display and
// never travels further, so none ever crosses a native callback.
#pragma once

// Shows the error being handled through Application's error display; safe with no Application.
void HandleCurrentException() noexcept;

template <class Fn>
void Guarded(Fn&& fn) noexcept {
    try {
        fn();
    } catch (...) {
        HandleCurrentException();
    }
}
