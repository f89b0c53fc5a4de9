/*
 * Looks the input state up among the current services on each call.
 */
#include "net/ports/IBattleInputState.h"

#include "platform/runtime/Services.h"

namespace tessivar {

IBattleInputState* IBattleInputState::Find() {
    return Services::Current().Find<IBattleInputState>();
}

} // namespace tessivar
