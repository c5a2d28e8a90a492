// The places in the game's code where each event is hooked: the game's calls
// (and, for the second drawing point, its tail jump) whose targets the hooks
// wrap.
#pragma once
#include <cstddef>

#include "host/events.h"

namespace host::win32 {

struct EventSite {
    GameEvent event;
    GameAddr address;
};

// Every site is a call except the one of the second drawing point, a jump.
constexpr GameAddr kAltDrawJumpSite = 0x57C324;

constexpr EventSite kCallSites[] = {
    {GameEvent::Draw, 0x53E293},
    {GameEvent::Frame, 0x53C077},
    {GameEvent::GraphicsInit, 0x5BF3A1},
    {GameEvent::GraphicsShutdown, 0x53D910},
    {GameEvent::DeviceLost, 0x7F795B},
    {GameEvent::DeviceLost, 0x7F7A77},
    {GameEvent::DeviceLost, 0x7F817D},
    {GameEvent::DeviceLost, 0x7F831D},
    {GameEvent::DeviceLost, 0x7F8688},
    {GameEvent::DeviceLost, 0x7F87AA},
    {GameEvent::DeviceLost, 0x7F8B4A},
    {GameEvent::DeviceLost, 0x7F8C60},
    {GameEvent::DeviceLost, 0x7F9213},
    {GameEvent::DeviceLost, 0x7F932F},
    {GameEvent::DeviceLost, 0x7F9706},
    {GameEvent::DeviceLost, 0x7F9A0C},
    {GameEvent::DeviceLost, 0x7F9B39},
    {GameEvent::DeviceReset, 0x7F79E1},
    {GameEvent::DeviceReset, 0x7F7BAB},
    {GameEvent::DeviceReset, 0x7F8253},
    {GameEvent::DeviceReset, 0x7F83F3},
    {GameEvent::DeviceReset, 0x7F8714},
    {GameEvent::DeviceReset, 0x7F881B},
    {GameEvent::DeviceReset, 0x7F8BCA},
    {GameEvent::DeviceReset, 0x7F8CDD},
    {GameEvent::DeviceReset, 0x7F9299},
    {GameEvent::DeviceReset, 0x7F9463},
    {GameEvent::DeviceReset, 0x7F97DB},
    {GameEvent::DeviceReset, 0x7F9A5F},
    {GameEvent::DeviceReset, 0x7F9B8C},
};
constexpr std::size_t kCallSiteCount = sizeof kCallSites / sizeof kCallSites[0];

}  // namespace host::win32
