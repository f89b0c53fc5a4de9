#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/runtime/Owner.h"

namespace tessivar {

// A runtime's registry, by type: of objects that others provide, and of state that it keeps itself.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    ~Services() { Clear(); }

    static Services& Current();

    // `Find<T>` answers `service` until the owner ends or another is provided.
    template <class T>
    void Provide(const Owner& owner, std::type_identity_t<T>& service) {
        SlotOf<T>() = {&service, owner.Life()};
    }

    template <class T>
    T* Find() const {
        const auto index = IndexOf<T>();
        return index < slots.size() && slots[index].life.IsAlive() ? static_cast<T*>(slots[index].object)
                                                                   : nullptr;
    }

    // Provides a service that the runtime keeps until it ends.
    template <class T>
    T& Install(std::shared_ptr<T> service) {
        Provide<T>(keeper, *service);
        kept.push_back(service);
        return *service;
    }

    // The runtime's one `T`, made on first use. This is where a static facade keeps its state.
    template <class T>
    T& State() {
        T* state = Find<T>();
        return state ? *state : Install(std::make_shared<T>());
    }

    // Destroys what is kept, the newest first.
    void Clear();

private:
    struct Slot {
        void* object = nullptr;
        Lifetime life;
    };

    static std::size_t NextIndex();
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    template <class T>
    Slot& SlotOf() {
        if (IndexOf<T>() >= slots.size()) slots.resize(IndexOf<T>() + 1);
        return slots[IndexOf<T>()];
    }

    std::vector<Slot> slots;
    std::vector<std::shared_ptr<void>> kept;
    Owner keeper;
};

} // namespace tessivar
