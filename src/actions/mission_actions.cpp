#include "actions/mission_actions.h"

#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

enum MissionsEntry : std::int32_t {
    kStartMissionsEntry = 0,
    kCancelMissionEntry = 1,
};

void FailCurrentMission() { host::RunScriptCommand(cmd::kFailCurrentMission); }

}  // namespace

void RunMissions() {
    switch (MenuState.SelSub) {
    case kStartMissionsEntry: {
        const std::int32_t mission = EditValues.MissionNumber;
        FailCurrentMission();
        host::RunScriptCommand(cmd::kStartMission, host::Int(mission));
        ShowFormattedMessage("Mission #%d Started", mission);
        break;
    }
    case kCancelMissionEntry: FailCurrentMission(); break;
    default: break;
    }
}
