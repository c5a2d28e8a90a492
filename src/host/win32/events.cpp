// The game's events on Windows. The hooks into the game's code are not
// installed yet, so no event fires here: additions are recorded in
// registration order (a plain function once per list, callables always) and
// wait for the hooks.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "host/events.h"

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
};

std::array<EventLists, kGameEventCount> g_events;

EventListEntries& ListOf(GameEvent event, EventList list) {
    EventLists& lists = g_events[static_cast<std::size_t>(event)];
    return list == EventList::Before ? lists.before : lists.after;
}

}  // namespace

bool IsSupportedGameBuild() {
    // Not hooked yet, and the game's version is not checked yet: every build
    // counts as unsupported, so the plug-in calls no game routine at load.
    return false;
}

void AddEventCallback(GameEvent event, EventList list, PlainCallback callback) {
    EventListEntries& entries = ListOf(event, list);
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [callback](const EventEntry& entry) { return entry.callback == callback; });
    if (!known) entries.push_back({callback, {}});
}

void AddEventCallable(GameEvent event, EventList list, std::function<void()> callable) {
    ListOf(event, list).push_back({nullptr, std::move(callable)});
}

}  // namespace host
