// The events' lists. A plain function is kept once per list, callables
// always; the first addition to an event installs its hooks, and only on a
// build the probe knows.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "host/events.h"
#include "host/win32/event_lists.h"

namespace host {

namespace {

struct EventEntry {
    PlainCallback callback;  // null for a wrapping callable
    std::function<void()> callable;
};

using EventListEntries = std::vector<EventEntry>;

struct EventLists {
    EventListEntries before;
    EventListEntries after;
    bool added = false;
};

std::array<EventLists, kGameEventCount> g_events;

EventListEntries& ListOf(GameEvent event, EventList list) {
    EventLists& lists = g_events[static_cast<std::size_t>(event)];
    return list == EventList::Before ? lists.before : lists.after;
}

void Added(GameEvent event) {
    EventLists& lists = g_events[static_cast<std::size_t>(event)];
    if (lists.added) return;
    lists.added = true;
    if (IsSupportedGameBuild()) win32::InstallEventHooks(event);
}

}  // namespace

void AddEventCallback(GameEvent event, EventList list, PlainCallback callback) {
    EventListEntries& entries = ListOf(event, list);
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [callback](const EventEntry& entry) { return entry.callback == callback; });
    if (!known) entries.push_back({callback, {}});
    Added(event);
}

void AddEventCallable(GameEvent event, EventList list, std::function<void()> callable) {
    ListOf(event, list).push_back({nullptr, std::move(callable)});
    Added(event);
}

namespace win32 {

void RunEventList(GameEvent event, EventList list) {
    // A callback may add to the list while it runs: walk by index over the
    // count the list had when the pass began.
    const std::size_t count = ListOf(event, list).size();
    for (std::size_t i = 0; i < count; ++i) {
        try {
            const EventEntry& entry = ListOf(event, list)[i];
            if (entry.callback) entry.callback();
            else entry.callable();
        } catch (...) {
        }
    }
}

}  // namespace win32

}  // namespace host
