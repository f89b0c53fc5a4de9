/*
 * Maps the unit and card database files onto their authored records. Small reader functions, one
 * for each kind of object, name the JSON fields and nest: a file reader calls the unit or card
 * reader for its entries, and these call ReadEffect for their effects. Fields left out keep the
 * defaults of the record, so a reader that computes a default has to set it before it reads the
 * field. The load functions run these readers through AssetRecord::LoadAs, which returns a copy of
 * the kept result, and then shape that copy for the caller.
 */
#include "content/data/DatabaseFiles.h"

#include "content/cards/CardContentHelper.h"
#include "content/data/AssetRecord.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"

#include <utility>

namespace tessivar {

namespace {

// The second names of conditions, which ParseEnum cannot see.
constexpr std::pair<std::string_view, EffectCondition> ConditionAliases[] = {
    {"None", EffectCondition::None},
    {"IfAllyCountLess", EffectCondition::IfAllyCountLess},
    {"IfAllyCountMore", EffectCondition::IfAllyCountMore},
    {"IfEnemyCountLess", EffectCondition::IfEnemyCountLess},
    {"IfEnemyCountMore", EffectCondition::IfEnemyCountMore},
    {"IfHandCountLess", EffectCondition::IfHandCountLess},
    {"IfHandCountMore", EffectCondition::IfHandCountMore},
};

// Reads the same key twice, first as plain text for the alias table and then as an enum. A missing
// or empty name matches no alias, and the second read leaves the condition as it was. A misspelled
// name also reaches the second read, which rejects it with the place of the entry.
void ReadCondition(AssetRecord& record, EffectCondition& condition) {
    std::string name;
    record.Read("condition", name);
    for (const auto& [alias, value] : ConditionAliases) {
        if (alias != name) continue;
        condition = value;
        return;
    }
    record.Read("condition", condition);
}

void ReadFilter(AssetRecord& record, CardSearchFilter& filter) {
    record.Read("onlySummonCards", filter.onlySummonCards);
    record.Read("onlySpellCards", filter.onlySpellCards);
    record.Read("tribe", filter.tribe);
    record.Read("element", filter.element);
    record.Read("minCost", filter.minCost);
    record.Read("maxCost", filter.maxCost);
    record.Read("minAtk", filter.minAtk);
    record.Read("maxAtk", filter.maxAtk);
    record.Read("minHp", filter.minHp);
    record.Read("maxHp", filter.maxHp);
    record.Read("excludeCardId", filter.excludeCardId);
}

void ReadEffect(AssetRecord& record, CardEffectEntry& effect) {
    record.Read("type", effect.type);
    record.Read("value", effect.value);
    record.Read("value2", effect.value2);
    record.Read("targetingMode", effect.targetingMode);
    record.Read("targetFilter", effect.targetFilter);
    record.Read("pattern", effect.pattern);
    record.Read("trigger", effect.trigger);
    ReadCondition(record, effect.condition);
    record.Read("conditionValue", effect.conditionValue);
    record.Read("summonAdjacent", effect.summonAdjacent);

    // Opens the bounds before the object is read, so that a filter that gives just minCost
    // restricts nothing else. Without a searchFilter object the effect keeps this open filter.
    effect.searchFilter = CardSearchFilter::AnyCard();
    record.ReadObject("searchFilter", [&](AssetRecord& filter) { ReadFilter(filter, effect.searchFilter); });
}

void ReadUnit(AssetRecord& record, UnitDefSO& unit) {
    record.Read("unitType", unit.unitType);
    record.Read("displayName", unit.displayName);
    record.Read("displayNameEN", unit.displayNameEN);
    record.Read("description", unit.description);
    record.Read("cost", unit.cost);
    record.Read("maxHp", unit.maxHp);
    record.Read("atk", unit.atk);
    record.Read("tribe", unit.tribe);
    record.Read("element", unit.element);
    record.Read("attackPattern", unit.attackPattern);
    record.Read("attackRange", unit.attackRange);
    record.Read("hasCharge", unit.hasCharge);
    record.Read("hasTaunt", unit.hasTaunt);
    record.Read("hasStealth", unit.hasStealth);
    record.Read("hasOverflow", unit.hasOverflow);
    record.ReadList("effects", unit.effects, ReadEffect);

    // Needs unitType from above and must come before the read of "sprite", which overwrites it
    // when the file names a picture. Unit type 12 without one gets the path that ends in
    // "Card_12".
    unit.sprite = DefaultCardSprite(unit.unitType);
    record.Read("sprite", unit.sprite);
    record.Read("spriteCellSize", unit.spriteCellSize);
    record.Read("animatorOverride", unit.animatorOverride);
    record.Read("abilityFXClip", unit.abilityFXClip);
    record.Read("summonSound", unit.summonSound);
    record.Read("attackSound", unit.attackSound);
    record.Read("hitSound", unit.hitSound);
    record.Read("deathSound", unit.deathSound);
}

void ReadCard(AssetRecord& record, CardDefSO& card) {
    record.Read("cardId", card.cardId);
    record.Read("displayName", card.displayName);
    record.Read("displayNameEN", card.displayNameEN);
    record.Read("description", card.description);
    record.Read("descriptionEN", card.descriptionEN);
    record.Read("cost", card.cost);
    record.Read("element", card.element);
    record.Read("rarity", card.rarity);
    record.ReadList("effects", card.effects, ReadEffect);

    // Stands between the reads of cardId and artwork for the same reason as the sprite of a unit.
    // A card that is not a spell keeps its artwork as it was unless the file names one.
    if (card.IsSpellCard()) card.artwork = DefaultCardSprite(card.cardId);
    record.Read("artwork", card.artwork);
    record.Read("spellFXClip", card.spellFXClip);
}

void ReadUnitFile(AssetRecord& root, UnitFile& file) {
    file.nulls = root.ReadList("units", file.units, ReadUnit);
}

// The database with the number of empty entries of its list, which are warned about at every load.
struct CardFile {
    CardDatabaseSO database;
    int nulls = 0;
};

void ReadCardDatabase(AssetRecord& root, CardFile& file) {
    auto& database = file.database;
    // Uses ReadEach instead of ReadList because the positions of the null entries are wanted as
    // well as their number. A position is the count of cards read before it: the list [A, null, B,
    // null] records 1 and 2, which are places in the list without nulls, not indexes in the file.
    file.nulls = root.ReadEach(
        "cards", [&](AssetRecord& entry) { ReadCard(entry, database.cards.emplace_back()); },
        [&] { database.emptyEntryPlaces.push_back(static_cast<int>(database.cards.size())); });
    std::vector<int> hand;
    root.Read("defaultHand3", hand);
    // The numbers are read as plain integers first and then converted one by one, in file order;
    // duplicates stay.
    for (const int id : hand)
        file.database.defaultHand3.push_back(ToCardId(id));
}

} // namespace

std::optional<UnitFile> LoadUnitFile(std::string_view path) {
    // The reader is a plain function without captures, as the process-wide keeping requires: its
    // result may depend on nothing but the file.
    return AssetRecord::LoadAs(path, ReadUnitFile);
}

std::optional<std::vector<UnitDefSO>> LoadUnitDatabase(std::string_view path) {
    auto file = LoadUnitFile(path);
    if (!file) return std::nullopt;
    // Moves out of this call's own copy, so the kept asset stays whole for the next load. The
    // number of null entries is lost here; a caller that needs it uses LoadUnitFile.
    return std::move(file->units);
}

std::optional<CardDatabaseSO> LoadCardDatabase(std::string_view path) {
    auto file = AssetRecord::LoadAs(path, ReadCardDatabase);
    if (!file) return std::nullopt;
    // Carries the count over from the wrapper, since the database returned to the caller is all
    // that remains of it.
    file->database.emptyEntries = file->nulls;
    return std::move(file->database);
}

bool IsLiveClip(std::string_view path) {
    // The empty path is ruled out first, so a unit without a clip does not cause a lookup in the
    // assets.
    return !path.empty() && Assets::Current().Exists(path);
}

std::string DefaultCardSprite(int id) {
    return Format("{0}Card_{1}", CardContentHelper::CardSpritePath, id);
}

} // namespace tessivar
