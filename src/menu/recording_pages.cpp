// The "Recording" category: one entry, "Car Recording", whose page drives the
// vehicle path recorder and shows its slot and status.
#include "actions/page_codes.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/menu_rows.h"
#include "state/recorder_state.h"

namespace {

// The rows that act; the status row below them can be highlighted for one
// run but never stays selected.
constexpr std::int32_t kLastActionRow = 10;

void ShowSlot(RowText& out) { FormatRow(out, "Slot: %d", RecorderState.CurrentRecSlot + 1); }

void ShowStatus(RowText& out) {
    const char* status = "Status: Stopped";
    if (RecorderState.RecordingActive) status = "Status: Recording";
    else if (RecorderState.PlaybackActive) status = "Status: Playback";
    else if (RecorderState.PlaybackPaused) status = "Status: Playback Paused";
    FormatRow(out, "%s", status);
}

constexpr ListRow kCarRecordingRows[] = {
    "Start Recording",
    "Stop Recording",
    "Start Playback",
    "Pause/Unpause Playback",
    "Stop Playback",
    "Clear Recording",
    "Clear All Recordings",
    LiveText(ShowSlot),
    "Save Recordings to .ini",
    "Load Recordings from .ini",
    "Set Current Car to Playback Car",
    LiveText(ShowStatus),
};

constexpr FixedListPage kCarRecordingList{
    .code = kPageCarRecording, .rows = kCarRecordingRows, .cursor = ItemCursor::Free};

// The rows are drawn before the cursor wraps over the rows that act.
void RunCarRecordingPage() {
    RunFixedList(kCarRecordingList);
    WrapSelItem(kLastActionRow);
}

constexpr MenuEntry kRecordingEntries[] = {
    {"Car Recording", CustomPage{.run = RunCarRecordingPage}},
};

}  // namespace

constinit const CategorySection RecordingSection{.entries = kRecordingEntries};
