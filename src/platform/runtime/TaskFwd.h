#pragma once

namespace tessivar {

// Enough to declare a function that returns a task; to define, call or await one, include Task.h.
template <class T = void>
class Task;

} // namespace tessivar
