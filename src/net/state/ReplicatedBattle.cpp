/*
 * Builds the error for an access outside the spawn, led by the property's name.
 */
#include "net/state/ReplicatedBattle.h"

#include <stdexcept>
#include <string>

namespace tessivar {

void ReplicatedBattle::ThrowNotSpawned(const char* property) {
    throw std::logic_error(std::string(property) + " can only be used while the battle is spawned");
}

} // namespace tessivar
