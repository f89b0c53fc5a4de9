/*
 * Reports a missing service by its readable type name, then aborts.
 */
#include "platform/runtime/Singleton.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace tessivar {

void StopForMissingService(const std::type_info& service) {
    int status = 0;
    // The demangler allocates with `malloc`, hence `free`; on failure it gives null and the raw
    // name is printed.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(service.name(), nullptr, nullptr, &status), &std::free);
    std::fprintf(stderr, "No %s is running: it was asked for before it started or after it ended\n",
                 readable ? readable.get() : service.name());
    std::fflush(stderr);
    std::abort();
}

} // namespace tessivar
