// The rows of the "Car Recording" page, top to bottom.
#pragma once

enum RecordingRow : int {
    kRowStartRecording = 0,
    kRowStopRecording = 1,
    kRowStartPlayback = 2,
    kRowPause = 3,
    kRowStopPlayback = 4,
    kRowClearRecording = 5,
    kRowClearAll = 6,
    kRowSlot = 7,
    kRowSave = 8,
    kRowLoad = 9,
    kRowSetPlaybackCar = 10,
    kRowStatus = 11,
};
