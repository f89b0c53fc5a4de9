/*
 * Finds the random source through the runtime entered on this thread.
 */
#include "platform/runtime/Random.h"

#include "platform/runtime/Runtime.h"

namespace tessivar {

Random& Random::Shared() {
    return Runtime::Current().random;
}

} // namespace tessivar
