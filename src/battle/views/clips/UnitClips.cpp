/*
 * Reads the units' movement clips from the shipped asset and picks those that fit a unit.
 * LoadShipped hands the root record to a callback that fills the controllers, and each controller
 * reads its own clips in turn. A caller then goes from a unit's definition to a controller, and
 * from a state such as "Attack" to a clip; either answer may be null.
 */
#include "battle/views/clips/UnitClips.h"

#include <algorithm>

#include "content/cards/UnitDef.h"
#include "content/data/AssetRecord.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

void ReadClip(AssetRecord& record, UnitClip& clip) {
    record.Read("name", clip.name);
    record.Read("length", clip.length);
    if (clip.length <= 0) record.Reject("length", "must be above 0");
    record.Read("loops", clip.loops);
    clip.reach.ReadFrom(record, "reach");
    clip.forward.ReadFrom(record, "forward");
    clip.lift.ReadFrom(record, "lift");
    clip.lean.ReadFrom(record, "lean");
    clip.stretch.ReadFrom(record, "stretch");
    record.Read("soundAt", clip.soundAt);

    std::string sound;
    record.Read("sound", sound);
    if (sound.empty()) return;
    const auto cue = CueNamed(sound);
    if (!cue) record.Reject("sound", "\"" + sound + "\" is not a cue");
    clip.sound = *cue;
}

void ReadController(AssetRecord& record, UnitController& controller) {
    record.Read("name", controller.name);
    record.Read("model", controller.model);
    std::string tribes;
    record.Read("tribes", tribes);
    // The asset keeps the tribes as one string parted by spaces. ControllerFor compares the parts
    // with the EnumName of the unit's tribe, so they must be spelled the same way.
    for (const auto& tribe : Split(tribes, ' '))
        controller.tribes.emplace_back(tribe);
    record.ReadList("clips", controller.clips, ReadClip);
}

} // namespace

const UnitClip* UnitController::Find(std::string_view state) const {
    const auto found = std::ranges::find(clips, state, &UnitClip::State);
    return found == clips.end() ? nullptr : &*found;
}

const UnitClips* UnitClips::Shipped() {
    return LoadShipped<UnitClips>([](AssetRecord& root, UnitClips& asset) {
        root.ReadList("controllers", asset.controllers, ReadController);
    });
}

const UnitController* UnitClips::ControllerFor(const UnitDef& def) const {
    if (controllers.empty()) return nullptr;
    // The asset's order counts: the first match wins in both searches, and the front controller
    // serves units that match neither.
    auto found = std::ranges::find(controllers, def.animatorOverride, &UnitController::name);
    if (found == controllers.end())
        found = std::ranges::find_if(controllers, [&](const UnitController& controller) {
            return std::ranges::count(controller.tribes, EnumName(def.tribe)) > 0;
        });
    return found == controllers.end() ? &controllers.front() : &*found;
}

} // namespace tessivar
