#include "support/server/TestDevice.h"

#include "platform/cloud/InstallCloud.h"

#include <thread>

namespace tessivar {

using namespace std::chrono;

TestDevice::TestDevice(const std::string& dataDir, const std::string& serverUrl) {
    clock.SetUtc(floor<microseconds>(system_clock::now()));
    InstallCloud(dataDir, serverUrl);
}

bool TestDevice::Eventually(const std::function<bool()>& condition) {
    const auto deadline = steady_clock::now() + 30s;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        StepVirtual();
    }
    return true;
}

} // namespace tessivar
