// Virtual-key codes of the keys the plug-in reads.
#pragma once

namespace vk {

// The middle mouse button; GetAsyncKeyState reads mouse buttons through the same codes as keys.
constexpr int MButton = 0x04;
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
// Shift, Control and Menu (the Alt key) answer for either side; LShift to RMenu further down tell
// the left key from the right.
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;
constexpr int Space = 0x20;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
// A digit n is Key0 + n, so '7' is 0x37.
constexpr int Key0 = 0x30;  // '0'..'9' are 0x30..0x39
// A letter is KeyA plus its place in the alphabet, so 'Z' is 0x41 + 25 = 0x5A.
constexpr int KeyA = 0x41;  // 'A'..'Z' are 0x41..0x5A
// Numpad n is Numpad0 + n, apart from the digit row's codes.
constexpr int Numpad0 = 0x60;
constexpr int Numpad1 = 0x61;
constexpr int Numpad2 = 0x62;
constexpr int Numpad3 = 0x63;
constexpr int Numpad4 = 0x64;
constexpr int Numpad5 = 0x65;
constexpr int Numpad6 = 0x66;
constexpr int Numpad7 = 0x67;
constexpr int Numpad8 = 0x68;
constexpr int Numpad9 = 0x69;
constexpr int Multiply = 0x6A;
constexpr int Add = 0x6B;
constexpr int Subtract = 0x6D;
constexpr int Decimal = 0x6E;
constexpr int Divide = 0x6F;
// Fn is F1 + n - 1, so F10 is 0x70 + 9 = 0x79.
constexpr int F1 = 0x70;
constexpr int F2 = 0x71;
constexpr int F3 = 0x72;
constexpr int F4 = 0x73;
constexpr int F5 = 0x74;
constexpr int F6 = 0x75;
constexpr int F7 = 0x76;
constexpr int F8 = 0x77;
constexpr int F9 = 0x78;
constexpr int F10 = 0x79;
constexpr int F11 = 0x7A;
constexpr int F12 = 0x7B;
constexpr int LShift = 0xA0;
constexpr int RShift = 0xA1;
constexpr int LControl = 0xA2;
constexpr int RControl = 0xA3;
constexpr int LMenu = 0xA4;
constexpr int RMenu = 0xA5;
// These codes name key positions; the characters noted are a US layout's, and other layouts may
// put other characters there.
constexpr int Oem1 = 0xBA;      // ;:
constexpr int OemPlus = 0xBB;   // =+
constexpr int OemComma = 0xBC;  // ,<
constexpr int OemMinus = 0xBD;  // -_
constexpr int OemPeriod = 0xBE; // .>
constexpr int Oem2 = 0xBF;      // /?
constexpr int Oem3 = 0xC0;      // `~
constexpr int Oem4 = 0xDB;      // [{
constexpr int Oem5 = 0xDC;      // \|
constexpr int Oem6 = 0xDD;      // ]}
constexpr int Oem7 = 0xDE;      // '"

}  // namespace vk
