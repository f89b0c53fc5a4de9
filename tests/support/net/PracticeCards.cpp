/*
 * Builds the practice units and cards in code and offers match setups that use them. Units and
 * Cards make the two databases, and InstallCards installs both, because the summon cards refer to
 * unit types by number. SinglePlayer puts InstallCards into the setup's prepare hook, which
 * TestMatch runs for each peer before its session starts, and TwoPeers extends that same setup.
 */
#include "support/net/PracticeCards.h"

#include "content/cards/CardDatabaseSO.h"
#include "content/cards/UnitContent.h"
#include "content/cards/UnitDatabaseSO.h"
#include "content/effects/EffectPresets.h"

namespace tessivar::practice {
namespace {

CardEffectEntry Damage(int amount, TargetFilter filter) {
    return {.type = EffectType::Damage,
            .value = amount,
            .targetingMode = TargetingMode::Select,
            .targetFilter = filter};
}

// Archer and Slinger leave maxHp at the default of UnitDefSO, and their 1/1 in the header depends
// on it.
std::vector<UnitDefSO> Units() {
    return {{.unitType = Squire, .maxHp = 2, .atk = 1},
            {.unitType = Guard, .maxHp = 4, .atk = 1, .hasTaunt = true},
            {.unitType = Shade, .maxHp = 2, .atk = 2, .hasStealth = true},
            {.unitType = Rider, .maxHp = 3, .atk = 2, .hasCharge = true},
            {.unitType = Archer, .atk = 1, .effects = {Damage(2, TargetFilter::EnemyUnit)}},
            {.unitType = Slinger, .atk = 1, .effects = {Damage(2, TargetFilter::EnemyUnitOrBase)}},
            {.unitType = Giant, .cost = 9, .maxHp = 8, .atk = 8}};
}

CardDatabaseSO Cards() {
    CardDatabaseSO database{.defaultHand3 = {CardOf(Squire), CardOf(Guard), Bolt}};
    const auto add = [&](CardId id, CardEffectEntry effect, int cost = 1, Rarity rarity = Rarity::Common) {
        database.cards.push_back({.cardId = ToInt(id), .cost = cost, .rarity = rarity, .effects = {effect}});
    };
    for (const int unit : {Squire, Guard, Shade, Rider, Archer, Slinger})
        add(CardOf(unit), EffectPresets::Summon(unit));
    add(CardOf(Giant), EffectPresets::Summon(Giant), 9, Rarity::Legendary);
    // Forty identifiers for the same squire leave room for two decks of fifteen identifiers each
    // that share none.
    for (int id = 120; id < 160; ++id)
        add(ToCardId(id), EffectPresets::Summon(Squire));

    add(Bolt, Damage(3, TargetFilter::EnemyUnit));
    add(Fireball, Damage(4, TargetFilter::EnemyUnitOrBase));
    add(Insight, EffectPresets::Draw(2));
    add(Blessing, EffectPresets::BuffSelect({.attack = 1, .hp = 2}));
    add(Muster, EffectPresets::SummonByCost(10));
    add(Storm, EffectPresets::DamageAllEnemies(2));
    add(Hex, Damage(1, TargetFilter::AnyUnit));
    add(Raid, EffectPresets::Summon(Squire));
    // Adds to the card pushed last, so this has to follow the line that adds Raid directly. The
    // summoning stays first in the list and the damage second.
    database.cards.back().effects.push_back(Damage(2, TargetFilter::EnemyUnitOrBase));
    return database;
}

} // namespace

std::vector<int> SquireDeck(int firstId) {
    std::vector<int> deck;
    // Integer division gives each identifier to two cards: from 120 the deck runs 120, 120, 121,
    // 121 and so on to 134, 134. A firstId above 145 would run past 159, the last squire card.
    for (int card = 0; card < 30; ++card)
        deck.push_back(firstId + card / 2);
    return deck;
}

void InstallCards() {
    UnitContent::Install(Units());
    CardContent::Install(Cards());
}

MatchSetup SinglePlayer() {
    MatchSetup setup{.hostDeck = SquireDeck(), .prepare = [](TestPeer&) { InstallCards(); }};
    setup.settings.enableAI = false;
    setup.settings.log = true;
    return setup;
}

MatchSetup TwoPeers(double delaySeconds) {
    auto setup = SinglePlayer();
    setup.twoPeers = true;
    setup.delaySeconds = delaySeconds;
    // The guest holds 140 to 154 and the host 120 to 134, so an identifier tells whose deck a card
    // came from.
    setup.guestDeck = SquireDeck(140);
    return setup;
}

} // namespace tessivar::practice
