// The callbacks the game enters, each behind a guard: nothing thrown inside
// the plug-in may unwind into the game's own code. An unexpected failure
// shows one message and the game goes on.
#pragma once

// Shows the failure message and hands the failure to the host. Called only
// inside a catch.
void ReportCaughtFailure();

template <void (*Callback)()>
void Guarded() {
    try {
        Callback();
    } catch (...) {
        ReportCaughtFailure();
    }
}
