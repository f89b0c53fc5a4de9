#pragma once

#include "content/cards/CardId.h"
#include "content/cards/UnitStats.h"
#include "content/effects/CardEffectEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessivar {

// The values travel in the action stream.
enum class GameActionType : std::uint8_t {
    None = 0,
    Attack = 1,
    AttackBase = 2,
    TakeDamage = 10,
    TakeHeal = 11,
    Death = 12,
    CellClear = 13,
    CardEffect = 20,
    PlayCard = 21,
    Effect = 22,
    SummonUnit = 30,
    SpawnVisual = 31,
    DrawCard = 50,
    DiscardCard = 51,
    OnCardDrawTrigger = 52,
    DiscardFromDeck = 53,
    DiscardFromHand = 54,
    ApplyBuff = 60,
    RemoveBuff = 61,
    Silence = 62,
    Bounce = 63,
    Transform = 64,
    GrantKeyword = 65,
    TurnStart = 70,
    TurnEnd = 71,
    GainEnergy = 80,
    SpendEnergy = 81,
    PatternFX = 90,
    AreaFX = 91,
};

namespace ActionQueue {

// What produced a card effect.
enum class EffectSource : std::uint8_t {
    None = 0,
    Spell = 1,
    Play = 2,
    Testament = 3,
    OnAttack = 4,
    OnDamaged = 5,
    OnHealed = 6,
    OnKill = 7,
    TurnStart = 8,
    TurnEnd = 9,
    Trap = 10,
    Trigger = 20,
    System = 21,
};

} // namespace ActionQueue

// One step of a battle: an attack, a hit, a death, a summon, a card's effect, a turn boundary or a visual
// marker. A cell index of -1 means no cell, or the side's base.
struct GameAction {
    // The selected index with which a request names the enemy base.
    static constexpr int SelectedBase = 255;

    GameActionType type = GameActionType::None;
    ActionQueue::EffectSource effectSource = ActionQueue::EffectSource::None;
    // The damage kills even if the unit has been healed since it was dealt.
    bool resultsInDeath = false;
    // A death whose unit already fell to damage, so that the cell no longer tells whether it is due.
    bool unitHasFallen = false;

    int sourceSide = 0;
    int sourceIndex = -1;
    int targetSide = 0;
    int targetIndex = -1;
    int value = 0;
    int value2 = 0;
    int unitType = 0;
    int cardId = 0;

    // What the player chose when playing the card.
    int selectedTargetSide = -1;
    int selectedTargetIndex = -1;
    int summonIndex = -1;

    // The effect of an Effect action.
    EffectType effectType{};
    TargetingMode targetingMode{};
    TargetFilter targetFilter{};
    EffectTrigger effectTrigger{};
    int effectValue = 0;
    int effectValue2 = 0;
    CardSearchFilter searchFilter{};
    // Declared for a shuffle into the deck, which carries its card in `cardId`; nothing sets it.
    CardId shuffleCardId = CardId::None;

    bool isExecuted = false;
    bool isVisualized = false;
    float createdTime = 0.f;
    // The actions this one causes; the queue moves them to its end once this one has been shown.
    std::vector<GameAction> derivedActions;

    GameAction() = default;
    explicit GameAction(GameActionType actionType) : type(actionType) {}

    static GameAction Attack(int attackerSide, int attackerIndex, int targetSide, int targetIndex,
                             int damage);
    static GameAction AttackBase(int attackerSide, int attackerIndex, int damage);
    static GameAction TakeDamage(int side, int cellIndex, int damage, int unitType, bool resultsInDeath,
                                 int attackerSide, int attackerIndex);
    static GameAction TakeHeal(int side, int cellIndex, int healAmount, int unitType);
    static GameAction Death(int side, int cellIndex, int unitType);
    static GameAction CellClear(int side, int cellIndex);

    static GameAction CardEffect(ActionQueue::EffectSource source, int casterSide, int casterIndex,
                                 int cardId, int selectedTargetSide, int selectedTargetIndex);
    static GameAction Play(int side, int cellIndex, int cardId, int selectedTargetSide,
                           int selectedTargetIndex);
    static GameAction Testament(int side, int cellIndex, int cardId);
    static GameAction Spell(int casterSide, int cardId, int selectedTargetSide, int selectedTargetIndex);
    static GameAction PlayCard(int casterSide, int cardId, int summonIndex, int selectedTargetSide,
                               int selectedTargetIndex);
    // The source identifier is a card for a spell, and a unit type for anything else.
    static GameAction Effect(const CardEffectEntry& effect, int sourceSide, int sourceIndex,
                             ActionQueue::EffectSource source, int sourceId, int targetSide, int targetIndex);

    static GameAction SearchDeck(int side, const CardSearchFilter& filter, int count);
    static GameAction SearchDiscard(int side, const CardSearchFilter& filter, int count);
    static GameAction SummonFromDeck(int side, const CardSearchFilter& filter, int targetCell, int count);
    static GameAction SummonFromDiscard(int side, const CardSearchFilter& filter, int targetCell, int count);
    static GameAction AddTopCard(int side, int count);
    static GameAction ShuffleIntoDeck(int side, CardId cardId);

    static GameAction Summon(int side, int cellIndex, int unitType, int cardId = 0,
                             int selectedTargetSide = -1, int selectedTargetIndex = -1);
    static GameAction SpawnVisual(int side, int cellIndex, int unitType);

    static GameAction DrawCard(int side, int count);
    static GameAction OnCardDrawTrigger(int side, int count);
    static GameAction DiscardCard(int side, int count);
    static GameAction DiscardFromDeck(int side, int count);
    static GameAction DiscardFromHand(int side, int count);

    static GameAction ApplyBuff(int side, int cellIndex, UnitStats buff);
    // Lowers both values, whatever their signs.
    static GameAction ApplyDebuff(int side, int cellIndex, UnitStats debuff);
    static GameAction Silence(int targetSide, int targetIndex);
    static GameAction Bounce(int targetSide, int targetIndex);
    static GameAction Transform(int targetSide, int targetIndex, int newUnitType);
    static GameAction GrantKeyword(int targetSide, int targetIndex, int keywordId);

    static GameAction TurnStart(int side);
    static GameAction TurnEnd(int side);
    static GameAction GainEnergy(int side, int amount);
    static GameAction SpendEnergy(int side, int amount);

    static GameAction PatternFX(int targetSide, int originCell, PatternId pattern, Element element);
    static GameAction AreaFX(int casterSide, TargetFilter targetFilter, Element element);

    void AddDerivedAction(GameAction action) { derivedActions.push_back(std::move(action)); }
    // A pending copy aimed elsewhere, without the search filter and the derived actions.
    GameAction WithTarget(int side, int index) const;
    bool RequiresTargetSelection() const;
    // What an ApplyBuff action adds, negative for a debuff.
    UnitStats Buff() const;
    void SetCreatedTimeNow();
    std::string ToString() const;

    // The few bytes of an action that fit a small message. Unlike the action stream's records these are
    // lossy: an index byte of 255 means none, a card is only its low byte, the first amount is a signed and
    // the unit type an unsigned 16-bit value.
    void Serialize(std::uint8_t& type, std::uint8_t& srcSide, std::uint8_t& srcIdx, std::uint8_t& tgtSide,
                   std::uint8_t& tgtIdx, std::int16_t& value, std::uint16_t& unitType, bool& death) const;
    static GameAction Deserialize(std::uint8_t type, std::uint8_t srcSide, std::uint8_t srcIdx,
                                  std::uint8_t tgtSide, std::uint8_t tgtIdx, std::int16_t value,
                                  std::uint16_t unitType, bool death);
    void SerializeCardEffect(std::uint8_t& effectSource, std::uint8_t& cardId, std::uint8_t& selTgtSide,
                             std::uint8_t& selTgtIdx) const;
    void SerializePlayCard(std::uint8_t& cardId, std::uint8_t& summonIdx, std::uint8_t& selTgtSide,
                           std::uint8_t& selTgtIdx) const;
    // A play decoded this way has no effect source and no source cell.
    static GameAction DeserializePlayCard(std::uint8_t srcSide, std::uint8_t cardId, std::uint8_t summonIdx,
                                          std::uint8_t selTgtSide, std::uint8_t selTgtIdx);
};

} // namespace tessivar
