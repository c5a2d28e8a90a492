// orvex-sim shows a recorded path replayed: a recordings file in the game's
// directory is loaded and played with the keys, and successive runs that let
// more frames pass find the slot's car further along its path in "world".
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace {

constexpr int kSlot = 5;
constexpr int kFrames = 60;  // playback shows frames 0..58

float PathX(int k) { return 1000.0f + 2.0f * static_cast<float>(k); }
float PathY(int k) { return -500.0f - static_cast<float>(k); }

std::string RecordingsFile() {
    std::string text = "[Car" + std::to_string(kSlot) + "]\r\ncolor1=3\r\ncolor2=1\r\ncolor3=0\r\ncolor4=0\r\n";
    text += "modelIndex=411\r\nrecordedFrames=" + std::to_string(kFrames) + "\r\n";
    for (int k = 0; k < kFrames; ++k) {
        const std::string n = std::to_string(k);
        text += "x" + n + "=" + std::to_string(PathX(k)) + "\r\ny" + n + "=" + std::to_string(PathY(k)) + "\r\nz" + n +
                "=20.0\r\nqx" + n + "=0\r\nqy" + n + "=0\r\nqz" + n + "=0\r\nqw" + n + "=1\r\nmovex" + n +
                "=0\r\nmovey" + n + "=0\r\nmovez" + n + "=0\r\nturnx" + n + "=0\r\nturny" + n + "=0\r\nturnz" + n +
                "=0\r\nhealth" + n + "=900\r\ndirt" + n + "=0\r\n";
    }
    return text;
}

// Opens "Recording" > "Car Recording", loads the file (row 9), starts the
// playback (row 2), then lets `frames` frames pass.
std::string Keys(int frames) {
    std::string keys = "F7";
    for (int i = 0; i < 11; ++i) keys += " NUMPAD2";
    keys += " NUMPAD5 NUMPAD5";
    for (int i = 0; i < 9; ++i) keys += " NUMPAD2";
    keys += " NUMPAD5";
    for (int i = 0; i < 7; ++i) keys += " NUMPAD8";
    keys += " NUMPAD5";
    if (frames > 0) keys += " .*" + std::to_string(frames);
    return keys;
}

TEST(RecorderOrvexSimTool, ARecordedCarReplaysItsPathOverSuccessiveRuns) {
    char made[] = "/tmp/orvex-recorder-tool-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    const std::filesystem::path dir = made;
    std::ofstream(dir / "Orvex_CarRec.ini", std::ios::binary) << RecordingsFile();

    // Each frame after the select plays the next frame from 0 on; orvex-sim
    // runs one frame of its own before it reports, so the report shows frame
    // `passed`, and from frame 58 on the car stays.
    for (const int passed : {0, 10, 40, 70}) {
        SCOPED_TRACE(passed);
        const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json --dir " + dir.string() + " --keys '" +
                                          Keys(passed) + "' 2>/dev/null");
        ASSERT_EQ(run.status, 0);
        const auto report = nlohmann::json::parse(run.out);
        const auto& recorder = report["state"]["recorder"];
        EXPECT_EQ(recorder["PlaybackActive"], 1);
        ASSERT_EQ(recorder["slots"].size(), 1u);
        EXPECT_EQ(recorder["slots"][0]["slot"], kSlot);
        EXPECT_EQ(recorder["slots"][0]["recordedFrames"], kFrames);

        ASSERT_EQ(report["world"]["vehicles"].size(), 1u);
        const auto& car = report["world"]["vehicles"][0];
        EXPECT_EQ(car["handle"], recorder["slots"][0]["vehicle"]);
        EXPECT_EQ(car["model"], 411);
        const int shown = std::min(passed, kFrames - 2);
        EXPECT_FLOAT_EQ(car["position"][0].get<float>(), PathX(shown));
        EXPECT_FLOAT_EQ(car["position"][1].get<float>(), PathY(shown));
        EXPECT_FLOAT_EQ(car["position"][2].get<float>(), 20.0f);
        EXPECT_FLOAT_EQ(car["health"].get<float>(), 900.0f);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
