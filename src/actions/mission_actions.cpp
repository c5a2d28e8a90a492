/*
 * Runs the "Missions" page by SelSub. Starting fails the running mission through a script command,
 * then starts EditValues.MissionNumber and shows that number. Cancelling only fails the running
 * mission.
 */
#include "actions/mission_actions.h"

#include "actions/menu_indexes.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

void FailCurrentMission() { host::RunScriptCommand(cmd::kFailCurrentMission); }

}  // namespace

void RunMissions() {
    switch (MenuState.SelSub) {
    case menu_entry::missions::kStartMissions: {
        const std::int32_t mission = EditValues.MissionNumber;
        FailCurrentMission();
        host::RunScriptCommand(cmd::kStartMission, host::Int(mission));
        ShowFormattedMessage("Mission #%d Started", mission);
        break;
    }
    case menu_entry::missions::kCancelMission: FailCurrentMission(); break;
    default: break;
    }
}
