#include "ErrorBoundary.h"

#include "Application.h"
#include "Exception.h"

void HandleCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const Exception& e) {
            if (Application) Application->ShowException(e);
        } catch (const std::exception& e) {
            if (Application) Application->ShowException(Exception(e.what()));
        } catch (...) {
            if (Application) Application->ShowException(Exception("Unknown error"));
        }
    } catch (...) {
        // The error display itself failed; there is nowhere left to report it.
    }
}
