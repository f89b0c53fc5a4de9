#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Owner.h"

namespace tessivar {

// Ends a subscription before its owner ends. Dropping the handle leaves the subscription as it is.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Lifetime> life) : life(std::move(life)) {}

    void Cancel() {
        if (const auto held = life.lock()) *held = {};
    }

private:
    std::weak_ptr<Lifetime> life;
};

// Calls its subscribers at once and in the order they subscribed. A handler may raise the event again,
// subscribe (it is called from the next time on), or destroy any subscriber or the event itself.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The handler takes the event's arguments, or none; whatever it returns is dropped.
    template <class Handler>
    Subscription Subscribe(const Owner& owner, Handler handler) {
        if constexpr (std::invocable<Handler&, Args...>)
            return Add(owner.Life(), std::move(handler));
        else
            return Add(owner.Life(), [handler](Args...) mutable { handler(); });
    }

    // Subscribes a member function of the owner: `OnChanged.Subscribe(*this, &Panel::Refresh)`.
    template <std::derived_from<Owner> Self, class Method, class Class>
    Subscription Subscribe(Self& owner, Method Class::*method) {
        return Subscribe(owner, std::bind_front(method, &owner));
    }

    // Raises the event.
    void operator()(Args... args) const {
        if (const auto current = slots)
            for (const auto& slot : *current)
                if (slot->life.IsAlive()) slot->handler(args...);
    }

    // How many live handlers a raise would reach now.
    int SubscriberCount() const {
        if (!slots) return 0;
        return static_cast<int>(
            std::ranges::count_if(*slots, [](const auto& slot) { return slot->life.IsAlive(); }));
    }

private:
    struct Slot {
        Lifetime life;
        std::function<void(Args...)> handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // The list is replaced and never changed, so a dispatch under way keeps the one it began with.
    Subscription Add(Lifetime life, std::function<void(Args...)> handler) {
        auto next = slots ? std::make_shared<Slots>(*slots) : std::make_shared<Slots>();
        std::erase_if(*next, [](const auto& slot) { return !slot->life.IsAlive(); });
        const auto slot = std::make_shared<Slot>(Slot{std::move(life), std::move(handler)});
        next->push_back(slot);
        slots = std::move(next);
        return Subscription(std::shared_ptr<Lifetime>(slot, &slot->life));
    }

    std::shared_ptr<const Slots> slots;
};

} // namespace tessivar
