/*
 * Chooses random moves and mulligans for a battle and passes chosen moves on as requests.
 * ChooseRandomMove gathers the units that can attack and the cards that can be played, then draws
 * from them until one yields a complete move. RandomAttack and RandomPlay fill in the cell and
 * target, or return nothing if there is no valid target. MakeMove hands a finished move to the
 * game manager.
 */
#include "support/net/Autoplayer.h"

#include <optional>

#include "platform/runtime/Random.h"
#include "support/net/PlayerView.h"

namespace tessivar {
namespace {

// One choice in this many returns the default move straight away, even if other moves are
// possible.
constexpr int EarlyEndOdds = 20;

// Collects options, to draw them at random without putting them back.
class Lots {
public:
    void Add(int option) { options[count++] = static_cast<std::int8_t>(option); }
    bool IsEmpty() const { return count == 0; }

    // Swaps the drawn option with the last one and shortens the list: drawing 3 from 3, 5, 8
    // leaves 8, 5. The list must not be empty.
    int Draw(Random& random) {
        std::swap(options[random.Range(0, count)], options[count - 1]);
        return options[--count];
    }

private:
    // Has room for every cell of both sides plus one extra place per side. The list of actors
    // holds up to CellCount + MaxHandSize entries and must fit as well. Only the first `count`
    // entries are set.
    std::array<std::int8_t, std::size_t{2} * (CellCount + 1)> options;
    int count = 0;
};

std::optional<Move> RandomAttack(const PlayerView& view, int attacker, Random& random) {
    const auto targets = view.rules.GetValidAttackTargets(view.side, attacker);
    Lots lots;
    if (targets.canAttackBase) lots.Add(-1);
    for (int cell = 0; cell < CellCount; ++cell)
        if (targets.cells[cell]) lots.Add(cell);
    if (lots.IsEmpty()) return std::nullopt;
    return view.Attack(attacker, lots.Draw(random));
}

std::optional<Move> RandomPlay(const PlayerView& view, int slot, Random& random) {
    const auto& def = CardContent::Get(view.hand[slot]);
    Move move = view.Play(slot);
    if (def.IsSummonCard()) {
        Lots freeCells;
        for (int cell = 0; cell < CellCount; ++cell)
            if (!view.state.board[view.side][cell].IsOccupied()) freeCells.Add(cell);
        move.cell = freeCells.Draw(random);
    }

    const auto* effect = PlayerView::SelectedEffect(def);
    if (!effect) return move;
    constexpr int PlacesPerSide = CellCount + 1;
    Lots places;
    // Packs side and cell into one number, shifted by one so that cell -1 fits too. If a side had
    // 9 cells, side 1 with cell -1 would become 10, which unpacks below as 10 / 10 = 1 and 10 % 10
    // - 1 = -1.
    view.ForEachTarget(*effect, [&](int side, int cell) { places.Add(side * PlacesPerSide + cell + 1); });
    // A summon card is still played without a target, for the sake of its unit; another card is
    // dropped and the caller draws again.
    if (places.IsEmpty()) return def.IsSummonCard() ? std::optional(move) : std::nullopt;
    const int place = places.Draw(random);
    move.targetSide = place / PlacesPerSide;
    move.targetIndex = place % PlacesPerSide - 1;
    return move;
}

} // namespace

Move ChooseRandomMove(const BattleNetGameManager& battle, Random& random) {
    if (random.Range(0, EarlyEndOdds) == 0) return {};
    const PlayerView view(battle);

    // Attackers by their cell, and cards by their slot after those.
    Lots actors;
    for (int cell = 0; cell < CellCount; ++cell)
        if (view.rules.CanUnitAttack(view.side, cell)) actors.Add(cell);
    for (int slot = 0; slot < MaxHandSize; ++slot)
        if (view.PlayableCard(slot)) actors.Add(CellCount + slot);

    // Each draw removes an actor, so the loop ends after trying each of them at most once.
    while (!actors.IsEmpty()) {
        const int actor = actors.Draw(random);
        const auto move = actor < CellCount ? RandomAttack(view, actor, random)
                                            : RandomPlay(view, actor - CellCount, random);
        if (move) return *move;
    }
    return {};
}

std::vector<std::uint8_t> ChooseRandomMulligan(Random& random) {
    std::vector<std::uint8_t> slots;
    // Each slot has a chance of one in three. The slots run up to the largest hand size, whatever
    // the hand holds at the moment.
    for (std::uint8_t slot = 0; slot < MaxHandSize; ++slot)
        if (random.Range(0, 3) == 0) slots.push_back(slot);
    return slots;
}

void MakeMove(BattleNetGameManager& battle, const Move& move) {
    switch (move.kind) {
    case Move::Kind::EndTurn: return battle.RequestEndTurn();
    // An attack is requested by target index alone, whereas a card also needs the side, as its
    // target can be on either.
    case Move::Kind::Attack: return battle.RequestAttack(move.cell, move.targetIndex);
    case Move::Kind::PlayCard:
        return battle.RequestPlayCardWithPlay(move.card, move.cell, move.handIndex, move.targetSide,
                                              move.targetIndex);
    }
}

} // namespace tessivar
