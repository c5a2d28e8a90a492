// Recording, playback, pause and the slot rows of the "Car Recording" page,
// through the keys and the frames of the simulated game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recorder/recorder_fixture.h"

namespace {

using RecorderTest = RecorderFixture;
using Lines = std::vector<std::string>;

void ExpectAt(const sim::Game& game, GameAddr vehicle, sim::Vec3 expected) {
    const sim::Vec3 at = game.Position(vehicle);
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
    EXPECT_FLOAT_EQ(at.z, expected.z);
}

// Record(ticks) presses Start Recording in one frame and the recorder starts sampling in the next,
// so Drive stores PathPoint(0) to PathPoint(ticks - 1). The counter ends at ticks and
// recordedFrames at the last index: 101 ticks give counter 101 and recordedFrames 100.
TEST_F(RecorderTest, RecordingCountsTheLastFrameIndexAndStoresEveryFrame) {
    struct Case {
        int ticks;
        int recordedFrames;
    };
    // Case{1, 0} shows that a one-frame recording still stores frame 0 but counts 0, the same as
    // an empty slot.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{101, 100}}) {
        SCOPED_TRACE(c.ticks);
        // Each case calls Start() again for a fresh game, replacing the one SetUp made.
        Start();
        // The colour byte and dirt level are written into the car before recording so the slot's
        // copies can be checked; health is not set, and the test relies on the new car reading
        // 1000.
        game->Mem().Set<std::uint8_t>(car + vehicle::kColors + 2, 17);
        game->Mem().Set<float>(car + vehicle::kDirtLevel, 3.5f);
        Record(c.ticks);
        EXPECT_EQ(MessageTexts(), Lines{"Recording Started"});
        EXPECT_EQ(Rec().RecordingActive, 1);
        EXPECT_EQ(Rec().RecFrameCounter, c.ticks);
        const CarRecSlot& slot = Slot(0);
        EXPECT_EQ(slot.recordedFrames, c.recordedFrames);
        EXPECT_EQ(slot.modelIndex, kRecordedModel);
        EXPECT_EQ(slot.colors[2], 17);
        // Every stored index up to ticks - 1 is checked, including the one just past
        // recordedFrames.
        for (int k = 0; k < c.ticks; ++k) {
            const float* v = slot.frames[k].values;
            EXPECT_EQ(v[kRecPositionX], PathPoint(k).x);
            EXPECT_EQ(v[kRecPositionZ], PathPoint(k).z);
            EXPECT_EQ(v[kRecHealth], 1000.0f);
            EXPECT_EQ(v[kRecDirt], 3.5f);
            EXPECT_FLOAT_EQ(v[kRecQuaternionW], 1.0f);  // heading 0: no rotation
        }
    }
}

TEST_F(RecorderTest, PlaybackCreatesTheCarAtTheFirstFrameAndReplaysFramesUpToTheLastButOne) {
    game->Mem().Set<std::uint8_t>(car + vehicle::kColors, 44);
    Record(101);  // recordedFrames 100: playback shows frames 0..98
    game->TakePedOutOfVehicle(Player());
    Press(kRowStartPlayback);
    // Start Playback restarts the shared counter at 0 and switches recording off.
    EXPECT_EQ(Rec().RecFrameCounter, 0);
    EXPECT_EQ(Rec().PlaybackActive, 1);
    EXPECT_EQ(Rec().RecordingActive, 0);

    game->ClearLogs();
    // The car is created with the recorded model at the first frame's position, PathPoint(0) =
    // (100, 200, 10), which are the 00A5 arguments checked below.
    game->Frame();  // frame 0
    ASSERT_EQ(PlaybackCars().size(), 1u);
    const GameAddr playback = PlaybackCars()[0];
    EXPECT_EQ(game->Model(playback), kRecordedModel);
    EXPECT_EQ(Commands(0x00A5), Lines{"00A5 411 100 200 10"});
    EXPECT_EQ(game->Mem().Get<std::uint8_t>(playback + vehicle::kColors), 44);
    ExpectAt(*game, playback, PathPoint(0));
    // Frames 1 to 98 each move the car to the next path point, so the last shown index is
    // recordedFrames - 2.
    for (int d = 1; d <= 98; ++d) {
        game->Frame();
        ExpectAt(*game, playback, PathPoint(d));
    }
    game->Frames(5);  // after the last frame shown the car stays, the counter runs on
    ExpectAt(*game, playback, PathPoint(98));
    // Frame 0 and the 98 frames leave the counter at 99, and five more give 104, while the car
    // stays at PathPoint(98) and is not created again.
    EXPECT_EQ(Rec().RecFrameCounter, 104);
    EXPECT_EQ(PlaybackCars().size(), 1u);
    EXPECT_EQ(Commands(0x00A5).size(), 1u);
}

// One tick leaves recordedFrames 0, an empty slot. Two ticks leave 1, whose last shown index would
// be 1 - 2 = -1. In both cases no playback car appears.
TEST_F(RecorderTest, ASlotWithOneRecordedFrameIsEmptyAndOneWithTwoShowsNothing) {
    for (int ticks : {1, 2}) {
        SCOPED_TRACE(ticks);
        Start();
        Record(ticks);
        game->TakePedOutOfVehicle(Player());
        Press(kRowStartPlayback);
        game->Frames(3);
        EXPECT_TRUE(PlaybackCars().empty());
    }
}

TEST_F(RecorderTest, SlotsPlayAlongWhileAnotherSlotIsRecorded) {
    // FillSlot offsets each slot's path by 1000 * i, so each car's position shows which slot it
    // plays.
    for (int i : {0, 1, 3}) FillSlot(i, 50);
    // Each press advances CurrentRecSlot by one: 0 to 1, then 2.
    Press(kRowSlot);
    Press(kRowSlot);
    EXPECT_EQ(Rec().CurrentRecSlot, 2);
    Record(10);
    // Slot 2 is recorded, so not played; the others play from the same counter.
    ASSERT_EQ(PlaybackCars().size(), 3u);
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        const GameAddr playback = game->EntityFromHandle(sim::Pool::Vehicle, Slot(i).vehicle);
        ASSERT_NE(playback, 0u);
        // Record(10) ran ten frames from counter 0, so each playing slot's last shown frame is
        // index 9.
        ExpectAt(*game, playback, PathPoint(9 + 1000 * i));
    }
    EXPECT_EQ(Slot(2).recordedFrames, 9);
    EXPECT_EQ(Slot(2).vehicle, kNoHandle);
}

TEST_F(RecorderTest, StartRecordingOnFootShowsNotInCarAndChangesNothing) {
    game->TakePedOutOfVehicle(Player());
    FillSlot(0, 20);
    Press(kRowStartPlayback);
    game->Frames(3);
    // The counter is read after three playback frames, so counter + 3 proves playback kept
    // counting through the press.
    const int counter = Rec().RecFrameCounter;
    Press(kRowStartRecording);
    EXPECT_EQ(MessageTexts(), Lines{"Not in Car"});
    EXPECT_EQ(Rec().RecordingActive, 0);
    EXPECT_EQ(Rec().PlaybackActive, 1);
    EXPECT_EQ(Slot(0).recordedFrames, 20);
    EXPECT_EQ(Rec().RecFrameCounter, counter + 3);  // the two moves and the press ran on
}

// counterAfter -1 leaves the counter unchecked because recording keeps running. Slot 0 is the
// current slot, so its frames are being rewritten and only checked as non-zero.
TEST_F(RecorderTest, StopAndClearRowsSetTheFlagsAndKeepTheSlotsData) {
    struct Case {
        const char* name;
        int row;
        Lines messages;
        int recording, playback, counterAfter;  // -1: ran on
        int slot0Frames, slot1Frames;
    };
    const Case cases[] = {
        {"Stop Recording", kRowStopRecording, {"Recording Stopped"}, 0, 1, -1, 30, 20},
        {"Stop Playback", kRowStopPlayback, {}, 1, 0, 0, 30, 20},
        {"Clear Recording", kRowClearRecording, {}, 0, 0, 0, 0, 20},
        {"Clear All Recordings", kRowClearAll, {}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        FillSlot(0, 30);
        FillSlot(1, 20);
        // The flags and counter are set directly so every case starts with both recording and
        // playback active at counter 5.
        Rec().RecordingActive = 1;
        Rec().PlaybackActive = 1;
        Rec().RecFrameCounter = 5;
        Press(c.row);
        EXPECT_EQ(MessageTexts(), c.messages);
        EXPECT_EQ(Rec().RecordingActive, c.recording);
        EXPECT_EQ(Rec().PlaybackActive, c.playback);
        if (c.counterAfter >= 0) {
            EXPECT_EQ(Rec().RecFrameCounter, c.counterAfter);
        }
        // Recording into slot 0 while the rows were pressed.
        if (c.slot0Frames != 0) {
            EXPECT_GT(Slot(0).recordedFrames, 0);
        } else {
            EXPECT_EQ(Slot(0).recordedFrames, 0);
        }
        EXPECT_EQ(Slot(1).recordedFrames, c.slot1Frames);
        // Even after Clear All Recordings, slot 1 keeps its model and frame buffer; only its count
        // drops to 0.
        EXPECT_EQ(Slot(1).modelIndex, kRecordedModel);
        EXPECT_NE(Slot(1).frames, nullptr);
    }
}

TEST_F(RecorderTest, PauseFreezesThePlaybackCarsAndUnpauseResumesAtTheSameCounter) {
    FillSlot(0, 100);
    FillSlot(5, 100);
    game->TakePedOutOfVehicle(Player());
    Press(kRowStartPlayback);
    // Ten frames let both playback cars be created, so each slot has a vehicle handle.
    game->Frames(10);
    const int handle0 = Slot(0).vehicle;
    const int handle5 = Slot(5).vehicle;
    game->ClearLogs();
    Press(kRowPause);  // the cursor moves one row: one more frame played first
    EXPECT_EQ(Commands(0x0519),
              (Lines{"0519 " + std::to_string(handle0) + " 1", "0519 " + std::to_string(handle5) + " 1"}));
    EXPECT_EQ(Rec().PlaybackActive, 0);
    EXPECT_EQ(Rec().PlaybackPaused, 1);
    const int counter = Rec().RecFrameCounter;
    const GameAddr playback = game->EntityFromHandle(sim::Pool::Vehicle, handle0);
    const sim::Vec3 paused = game->Position(playback);
    // While paused, seven frames change neither the counter nor the car's position.
    game->Frames(7);
    EXPECT_EQ(Rec().RecFrameCounter, counter);
    ExpectAt(*game, playback, paused);
    game->ClearLogs();
    // The cursor is already on the pause row, so this press costs only its own frame.
    Press(kRowPause);
    EXPECT_EQ(Commands(0x0519),
              (Lines{"0519 " + std::to_string(handle0) + " 0", "0519 " + std::to_string(handle5) + " 0"}));
    EXPECT_EQ(Rec().PlaybackActive, 1);
    EXPECT_EQ(Rec().PlaybackPaused, 0);
    // The first frame after unpausing shows the frame at the saved counter and then advances it,
    // so the car is at PathPoint(counter) and the counter is counter + 1.
    game->Frame();
    EXPECT_EQ(Rec().RecFrameCounter, counter + 1);
    ExpectAt(*game, playback, PathPoint(counter));
    EXPECT_EQ(MessageTexts(), Lines{});
}

TEST_F(RecorderTest, PauseWithoutALivingPlaybackCarChangesNothing) {
    struct Case {
        const char* name;
        bool destroyCar;
    };
    for (const Case c : {Case{"no car yet", false}, Case{"car destroyed by the game", true}}) {
        SCOPED_TRACE(c.name);
        Start();
        FillSlot(0, 100);
        // Without this branch, playback never started and slot 0 has no car. With it, playback is
        // stopped and the car removed, so the slot keeps a handle to nothing.
        if (c.destroyCar) {
            game->TakePedOutOfVehicle(Player());
            Press(kRowStartPlayback);
            game->Frames(3);
            Press(kRowStopPlayback);
            game->RemoveEntity(game->EntityFromHandle(sim::Pool::Vehicle, Slot(0).vehicle));
        }
        game->ClearLogs();
        Press(kRowPause);
        EXPECT_EQ(Commands(0x0519), Lines{});
        EXPECT_EQ(Rec().PlaybackPaused, 0);
    }
}

// When the car goes missing, the next frame creates it again at the first frame's position, then
// moves it to the frame at the counter read just before.
TEST_F(RecorderTest, APlaybackCarTheGameDestroysComesBackAtTheCurrentFrame) {
    FillSlot(0, 100);
    game->TakePedOutOfVehicle(Player());
    Press(kRowStartPlayback);
    game->Frames(20);
    game->RemoveEntity(game->EntityFromHandle(sim::Pool::Vehicle, Slot(0).vehicle));
    game->ClearLogs();
    const int frame = Rec().RecFrameCounter;
    game->Frame();
    EXPECT_EQ(Commands(0x00A5), Lines{"00A5 411 100 200 10"});  // at frame 0
    ASSERT_EQ(PlaybackCars().size(), 1u);
    ExpectAt(*game, PlaybackCars()[0], PathPoint(frame));
}

TEST_F(RecorderTest, StartRecordingDestroysTheSlotsOldCarUnlessSomebodySitsInIt) {
    // "Set Current Car to Playback Car" makes the driven car the slot's car.
    Press(kRowSetPlaybackCar);
    // Setting the playback car makes the driven car slot 0's car and shows "Set".
    EXPECT_EQ(MessageTexts(), Lines{"Set"});
    EXPECT_EQ(Slot(0).vehicle, game->HandleOf(car));

    // The player sits in it: it is let go, not destroyed under him.
    game->ClearLogs();
    Press(kRowStartRecording);
    EXPECT_EQ(MessageTexts(), Lines{"Recording Started"});
    EXPECT_TRUE(game->EntityExists(car));
    EXPECT_EQ(game->VehicleOfPed(Player()), car);
    // The car the player sits in survives the start of recording; only the slot's handle is
    // cleared.
    EXPECT_EQ(Slot(0).vehicle, kNoHandle);
    for (const sim::RoutineLogEntry& call : game->RoutineLog()) EXPECT_NE(call.address, 0x563280u);

    // An empty old car is taken out of the world and destroyed.
    Press(kRowSetPlaybackCar);
    const GameAddr old = car;
    car = game->CreateEntity(sim::Pool::Vehicle, 560, PathPoint(0), 0.0f);
    game->PutPedIntoVehicle(Player(), car);
    game->ClearLogs();
    Press(kRowStartRecording);
    // Starting a recording with an empty old car removes that car, and the new one stays.
    EXPECT_FALSE(game->EntityExists(old));
    EXPECT_TRUE(game->EntityExists(car));
    EXPECT_EQ(Slot(0).vehicle, kNoHandle);
}

TEST_F(RecorderTest, SetPlaybackCarOnFootDoesNothing) {
    game->TakePedOutOfVehicle(Player());
    Press(kRowSetPlaybackCar);
    EXPECT_EQ(MessageTexts(), Lines{});
    // On foot, the row shows no message and leaves the slot without a car.
    EXPECT_EQ(Slot(0).vehicle, kNoHandle);
}

// Cases: with the car present throughout, recording stops at counter 65530 with recordedFrames
// 65530. With the car gone only at counter 65530, both end at 65531. With the car gone from 65530
// to 65539, recording stops at counter 65540 with recordedFrames 65529.
TEST_F(RecorderTest, RecordingStopsAtTheFrameLimitAndNeverWritesPastTheSlot) {
    struct Case {
        const char* name;
        int missingFrom, missingTo;  // frames in which the car is gone (counter values)
        int recordedFrames;
        int counterAfter;
    };
    const Case cases[] = {
        {"car present throughout", 0, 0, 65530, 65530},
        {"car gone at the limit", 65530, 65531, 65531, 65531},
        {"car gone past the capacity", 65530, 65540, 65529, 65540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Record(1);
        // Record(1) starts recording, then the counter jumps close to the limit to avoid driving
        // tens of thousands of frames.
        Rec().RecFrameCounter = 65525;
        game->ClearLogs();
        // d follows the counter one frame at a time. The loop ends once recording stops, and 65545
        // bounds it if recording never stops.
        for (int d = 65525; d < 65545 && Rec().RecordingActive; ++d) {
            const bool gone = d >= c.missingFrom && d < c.missingTo;
            if (gone && game->VehicleOfPed(Player())) game->TakePedOutOfVehicle(Player());
            if (!gone && !game->VehicleOfPed(Player())) game->PutPedIntoVehicle(Player(), car);
            game->Frame();
        }
        EXPECT_EQ(Rec().RecordingActive, 0);
        EXPECT_EQ(MessageTexts(), Lines{"Recording limit reached, stopping..."});
        EXPECT_EQ(Slot(0).recordedFrames, c.recordedFrames);
        EXPECT_EQ(Rec().RecFrameCounter, c.counterAfter);
    }
}

TEST_F(RecorderTest, AFailedFrameAllocationStopsRecordingWithAMessage) {
    *View().recFrameAllocator = [] { return static_cast<CarRecFrame*>(nullptr); };
    Record(3);
    // The start message comes first; the memory message follows when the first frame finds no
    // buffer.
    EXPECT_EQ(MessageTexts(), (Lines{"Recording Started", "Not enough memory to record"}));
    EXPECT_EQ(Rec().RecordingActive, 0);
    EXPECT_EQ(Slot(0).frames, nullptr);
    EXPECT_EQ(Slot(0).recordedFrames, 0);
}

TEST_F(RecorderTest, SlotRowCountsOneToSixtyFourAndWrapsBack) {
    // Seven moves put the cursor on the Slot row, which shows CurrentRecSlot + 1.
    game->PlayKeys("NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 .");
    EXPECT_EQ(PageRows()[kRowSlot].text, "Slot: 1");
    for (int i = 1; i <= 63; ++i) game->PlayKeys("NUMPAD5");
    EXPECT_EQ(Rec().CurrentRecSlot, 63);
    // A row pressed in a frame acts only from the next one, so one more frame is needed before the
    // label reads 64.
    game->Frame();
    EXPECT_EQ(PageRows()[kRowSlot].text, "Slot: 64");
    // The 64th press wraps the slot back to 0, shown as "Slot: 1".
    game->PlayKeys("NUMPAD5 .");
    EXPECT_EQ(Rec().CurrentRecSlot, 0);
    EXPECT_EQ(PageRows()[kRowSlot].text, "Slot: 1");
}

TEST_F(RecorderTest, PageShowsItsRowsAndTheStatus) {
    const Lines rows = {"Start Recording",         "Stop Recording",       "Start Playback",
                        "Pause/Unpause Playback",  "Stop Playback",        "Clear Recording",
                        "Clear All Recordings",    "Slot: 1",              "Save Recordings to .ini",
                        "Load Recordings from .ini", "Set Current Car to Playback Car", "Status: Stopped"};
    Lines shown;
    for (const MenuText& row : PageRows()) shown.push_back(row.text);
    EXPECT_EQ(shown, rows);
    // The Car Recording page is the menu's page 46.
    EXPECT_EQ(View().menu->ActivePage, 46);

    struct Case {
        std::uint8_t recording, playback, paused;
        const char* status;
    };
    // Recording takes precedence over playback, and playback over paused. Each case sets the flags
    // directly and runs one frame to redraw the status row.
    const Case cases[] = {
        {1, 1, 1, "Status: Recording"},
        {0, 1, 1, "Status: Playback"},
        {0, 0, 1, "Status: Playback Paused"},
        {0, 0, 0, "Status: Stopped"},
    };
    game->TakePedOutOfVehicle(Player());
    for (const Case& c : cases) {
        Rec().RecordingActive = c.recording;
        Rec().PlaybackActive = c.playback;
        Rec().PlaybackPaused = c.paused;
        game->Frame();
        EXPECT_EQ(PageRows()[kRowStatus].text, c.status);
    }
}

TEST_F(RecorderTest, CursorWrapsOverTheActionRowsAndPassesTheStatusRowOnce) {
    // Moving up from row 0 wraps to row 10, the last action row.
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(View().menu->SelItem, 10);
    game->PlayKeys("NUMPAD2 .");
    // The status row is drawn highlighted once, then the cursor is on row 0.
    EXPECT_EQ(PageRows()[kRowStatus].color, 0xFFFFFFFFu);
    EXPECT_EQ(PageRows()[0].color, 0x7F7F7F7Fu);
    EXPECT_EQ(View().menu->SelItem, 0);
}

}  // namespace
