/*
 * Keeps the names of the triggers that are set, each held once however often it is set, until it
 * is reset or taken.
 */
#include "ui/scene/Animator.h"

#include "ui/widgets/Convert.h"

namespace tessivar {

void Animator::SetTrigger(std::string_view name) {
    // The name is stored before the signal goes out, so a handler that calls `take` at once finds
    // it.
    set.emplace(name);
    Q_EMIT triggered(ToQt(name));
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto found = set.find(name); found != set.end()) set.erase(found);
}

bool Animator::take(const QString& name) {
    return set.erase(FromQt(name)) > 0;
}

} // namespace tessivar
