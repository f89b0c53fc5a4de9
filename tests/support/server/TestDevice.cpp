/*
 * Puts a test runtime on the real date and installs the cloud backend, then steps virtual time
 * until conditions that depend on other processes hold.
 */
#include "support/server/TestDevice.h"

#include "platform/cloud/InstallCloud.h"

#include <stdexcept>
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
        // The deadline is in real time, and the condition is checked before it, so one that
        // already holds returns without a step.
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        StepVirtual();
    }
    return true;
}

void TestDevice::WaitFor(const std::function<bool()>& condition, std::string_view what) {
    if (!Eventually(condition)) throw std::runtime_error(Format("Waited 30 s in vain for {0}", what));
}

} // namespace tessivar
