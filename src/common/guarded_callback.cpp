#include "common/guarded_callback.h"

#include <exception>

#include "common/messages.h"
#include "host/failures.h"

namespace {

constexpr const char* kUnexpectedFailure = "Orvex: unexpected error, action stopped";

}  // namespace

void ReportCaughtFailure() {
    const std::exception_ptr failure = std::current_exception();
    try {
        ShowMessage(kUnexpectedFailure);
    } catch (...) {
        // Nothing more can be said; the game goes on.
    }
    host::CaughtFailure(failure);
}
