#pragma once

#include <memory>
#include <vector>

namespace tessivar {

class Routine;
class Strand;

// Tells whether an owner is still there. A default one never was.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return alive && *alive; }

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive(std::move(alive)) {}
    std::shared_ptr<const bool> alive;
};

// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    // A routine that stops itself runs on to its next `co_await` and no further.
    void Stop();

private:
    friend class Owner;
    explicit RoutineHandle(std::weak_ptr<Strand> strand) : strand(std::move(strand)) {}
    std::weak_ptr<Strand> strand;
};

// What subscriptions, routines, tasks, tweens and services belong to: they all end with their owner.
// Every component is one; a collaborator derives from it, or holds one to end a group of things at once.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { Release(); }

    // Runs the routine up to its first wait. An exception that leaves it is logged as an error.
    RoutineHandle StartRoutine(Routine routine);
    // Ends everything that is owned. The owner can be used again afterwards.
    void Release();

    Lifetime Life() const;

private:
    friend class TaskPromiseBase;
    void Adopt(const std::shared_ptr<Strand>& strand) const;

    mutable std::shared_ptr<bool> alive;
    mutable std::vector<std::shared_ptr<Strand>> strands;
};

// A pointer to an owner, usually a component, that reads null once it has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target(target), life(target ? target->Life() : Lifetime{}) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* target = nullptr;
    Lifetime life;
};

} // namespace tessivar
