#pragma once

#include <climits>
#include <functional>

namespace tessivar {

class Pilot;
struct Move;

// Plays the battle on the screen by taps alone, with the greedy autoplayer's moves. Whatever the screen does
// not let it do throws `PilotError`.
class TapPlayer {
public:
    explicit TapPlayer(Pilot& pilot) : pilot(pilot) {}

    // Until the result is shown. Tutorial pages are closed as they come.
    void PlayMatch();
    // Until that turn of the battle, counted from 1 over both players, has begun.
    void PlayUntilTurn(int turn);
    // Ends each turn at once, until the result is shown.
    void PassMatch();
    // Does the next thing that there is to do, or else lets a frame pass.
    void Act();

    // Each finds a place that nothing covers, and leaves a moment before the next tap.
    void TapCard(int slot);
    void TapCell(int side, int cell);

private:
    void RepeatUntilResult(const std::function<void()>& act, int lastTurn = INT_MAX);
    void Mulligan();
    void PlayCard(const Move& move);
    void ChooseTarget(const Move& move);
    void Attack(const Move& move);

    Pilot& pilot;
};

} // namespace tessivar
