/*
 * Looks the device up in the current runtime at each call.
 */
#include "content/audio/AudioDevice.h"

#include "platform/runtime/Services.h"

namespace tessivar {

AudioDevice& AudioDevice::Current() {
    return Services::Current().State<AudioDevice>();
}

} // namespace tessivar
