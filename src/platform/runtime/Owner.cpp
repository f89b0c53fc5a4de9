/*
 * Ties started routines to an owner, which holds their strands while handles only watch them
 * through weak pointers. `Release` marks the shared life flag dead before it stops the strands, so
 * code that runs during the stop already sees the owner as gone.
 */
#include "platform/runtime/Owner.h"

#include "platform/runtime/Routine.h"

namespace tessivar {

bool RoutineHandle::IsRunning() const {
    const auto running = strand.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto running = std::exchange(strand, {}).lock()) running->Stop();
}

RoutineHandle Owner::StartRoutine(Routine routine) {
    const auto strand = std::move(routine).IntoStrand();
    Adopt(strand);
    // Adopted first, so a `Release` during this first run also stops it.
    strand->Resume();
    return RoutineHandle(strand);
}

void Owner::Release() {
    if (alive) *std::exchange(alive, nullptr) = false;
    for (const auto& strand : std::exchange(strands, {}))
        strand->Stop();
}

Lifetime Owner::Life() const {
    if (!alive) alive = std::make_shared<bool>(true);
    return Lifetime(alive);
}

void Owner::Adopt(const std::shared_ptr<Strand>& strand) const {
    std::erase_if(strands, [](const auto& owned) { return owned->IsOver(); });
    strands.push_back(strand);
}

} // namespace tessivar
