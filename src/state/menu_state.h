// What the menu shows and where its cursors stand.
#pragma once
#include <cstdint>

constexpr std::int32_t kNoPage = -1;
constexpr std::int32_t kInertPage = 9999992;  // the clothes text fields

struct MenuStateRecord {
    std::uint8_t MenuOpen = 0;
    std::int32_t MenuLevel = 0;  // 0 categories, 1 entries, 2 items
    std::int32_t SelTop = 0;
    std::int32_t SelSub = 0;
    std::int32_t SelItem = 0;
    std::int32_t ActivePage = 0;  // page code of the third column
    std::int32_t CompactShift = 0;
    std::int32_t MenuX = 0;
    std::uint8_t ShowTitle = 1;
    std::int32_t MenuColorMode = 0;
    std::uint8_t SoundArmed = 0;
};

extern MenuStateRecord MenuState;

// Positions of the menu's list windows.
struct ListPositionsRecord {
    std::int32_t VehSel = 0;
    std::int32_t CarModelSel = 0;
    std::int32_t PedSel = 0;
    std::int32_t ObjectListPos = 0;
    std::int32_t CarColorSel = 0;
    std::int32_t WeatherSel = 0;
    std::int32_t CutsceneSel = 0;
};

extern ListPositionsRecord ListPositions;

// Text typed in the menu's text fields (up to 63 characters each).
constexpr int kTextInputSize = 64;
struct TextInputsRecord {
    char IplNameInput[kTextInputSize] = {};
    char CustomModelInput[kTextInputSize] = {};
    char CustomPedInput[kTextInputSize] = {};
    char SpecialModelInput[kTextInputSize] = {};
    char CutsceneInput[kTextInputSize] = {};
    char ObjectNameInput[kTextInputSize] = {};
    char ClothesTextureInput[kTextInputSize] = {};
    char ClothesModelInput[kTextInputSize] = {};
};

extern TextInputsRecord TextInputs;
