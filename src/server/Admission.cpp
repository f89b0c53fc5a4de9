#include "server/Admission.h"

namespace tessivar {

void Admission::Admit(const std::string& address, Entry enter) {
    auto& place = places[address];
    place.waiting.push_back(std::move(enter));
    Fill(address);
}

void Admission::Release(const std::string& address) {
    const auto found = places.find(address);
    if (found == places.end()) return;
    if (found->second.inService > 0) --found->second.inService;
    Fill(address);
}

// An entry that is answered at once may admit more of the address within `enter`, so the place is looked up
// anew after each.
void Admission::Fill(const std::string& address) {
    for (;;) {
        const auto found = places.find(address);
        if (found == places.end()) return;
        auto& place = found->second;
        if (place.inService == 0 && place.waiting.empty()) return void(places.erase(found));
        if (place.inService >= perAddress || place.waiting.empty()) return;
        auto enter = std::move(place.waiting.front());
        place.waiting.pop_front();
        ++place.inService;
        if (enter()) continue;
        if (const auto again = places.find(address); again != places.end()) --again->second.inService;
    }
}

} // namespace tessivar
