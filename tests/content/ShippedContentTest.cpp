// Holds the shipped cards, decks and campaign to what the live rules really do, so that no card promises
// something that will not happen. docs/content.md explains the rules for authors.

#include "content/art/ArtManifest.h"
#include "content/campaign/CampaignConfigSO.h"
#include "content/campaign/CampaignDecks.h"
#include "content/cards/CardContent.h"
#include "content/cards/CardDatabaseSO.h"
#include "content/cards/RarityHelper.h"
#include "content/cards/UnitContent.h"
#include "content/data/DatabaseFiles.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/SpeedModeConfig.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "content/decks/TutorialDeck.h"
#include "content/profile/ProfileIconDatabaseSO.h"
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Effect = CardEffectEntry;
using Type = EffectType;
using Mode = TargetingMode;
using Filter = TargetFilter;
using Trigger = EffectTrigger;

// Compares with ==, so the choices need not have the value's own type. With no choices the fold
// gives false.
template <typename T, typename... Choices>
bool IsOneOf(T value, Choices... choices) {
    return ((value == choices) || ...);
}

// Whether the text holds a Hangul syllable: every Korean name does, and no English one.
bool HasHangul(std::string_view text) {
    // Stopping two bytes before the end keeps the reads of i + 1 and i + 2 inside the text, also
    // for an empty or cut-off one.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only a byte of the form 1110xxxx starts a three-byte UTF-8 sequence, and all Hangul
        // syllables are that long.
        if ((lead & 0xF0) != 0xE0) continue;
        // Joins 4, 6 and 6 bits into the code point: EA B0 80 gives A000 + C00 + 0 = AC00, the
        // first syllable. Masking also makes it harmless that char may be signed.
        const auto c =
            static_cast<char32_t>((lead & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F));
        if (c >= 0xAC00 && c <= 0xD7A3) return true;
    }
    return false;
}

// The two sides differ on purpose of the check: a Korean name needs just one syllable and may mix
// in Latin letters, while an English one must not be empty or hold any. Both are expectations, so
// both can be reported at once.
void ExpectNames(const std::string& korean, const std::string& english, const std::string& what) {
    EXPECT_TRUE(HasHangul(korean)) << what << " has no Korean name: \"" << korean << "\"";
    EXPECT_TRUE(!english.empty() && !HasHangul(english))
        << what << " has no English name: \"" << english << "\"";
}

// The whole numbers of a text, markup left out.
std::set<int> NumbersIn(const std::string& text) {
    // Tags go first, or the digits of a colour code inside one would count as numbers.
    static const std::regex tag("<[^>]*>"), number(R"(\d+)");
    // The iterators below point into this string, so it must be a named value that outlives the
    // loop. A sign is not part of a match: "-4" gives 4, and "2/3" gives 2 and 3.
    const auto plain = std::regex_replace(text, tag, "");
    std::set<int> numbers;
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), number); it != std::sregex_iterator();
         ++it)
        numbers.insert(std::stoi(it->str()));
    return numbers;
}

// The numbers that a text may quote for a card: its cost, its unit's attack and health, and those of its own
// text in the current language.
std::set<int> NumbersOf(const CardDef& card) {
    // The description comes in the current language, so the caller must set the locale first. A
    // card of cost 2 for a 2/3 unit may quote 2 and 3 besides the numbers of its text.
    auto numbers = NumbersIn(card.GetEffectDescription());
    numbers.insert(card.cost);
    if (const auto* unit = UnitContent::TryGetDef(card.SummonUnitType()))
        numbers.insert({unit->atk, unit->maxHp});
    return numbers;
}

// A spell or a unit, as the bearer of effects.
struct Bearer {
    std::string name;
    bool isSpell;
    // Sets the limit in MayFeedItself: a unit may summon by filter only what costs less than this.
    int cost;
    std::vector<Effect> effects;
};

// For these types MayFeedItself looks at the cost limit of the search filter.
bool SummonsByFilter(const Effect& e) {
    return IsOneOf(e.type, Type::SummonRandom, Type::SummonFromDeck, Type::SummonFromDiscard);
}

// A Testament's token takes no target so that it lands on its own cell: any other may hold a dying unit,
// and be cleared with the token in it.
bool TakesNoTarget(const Effect& e) {
    if (e.type == Type::SummonToken) return e.IsTestament();
    // SummonFromDeck and SummonFromDiscard are not listed, so for them IsSearchEffect alone
    // decides.
    return e.IsSearchEffect() ||
           IsOneOf(e.type, Type::Draw, Type::GainEnergy, Type::DiscardRandom, Type::DiscardRandomFromDeck,
                   Type::DiscardRandomFromHand, Type::DamageBase, Type::HealBase, Type::SummonRandom);
}

// Whether the effect could keep a chain of triggers going. Chains end because a unit summons only cheaper
// units or plain tokens, and no reaction repeats what it reacts to or hurts what has just arrived.
bool MayFeedItself(const Effect& e, const Bearer& bearer) {
    const bool summons = SummonsByFilter(e) || IsOneOf(e.type, Type::SummonToken, Type::SummonCopy);
    const bool hurts = IsOneOf(e.type, Type::Damage, Type::Kill);
    const int maxCost = e.searchFilter.maxCost;
    // A negative maxCost means no limit. A unit of cost 3 may summon up to cost 2, but a limit of
    // 3 or none at all is refused. With the cost falling at each step, such a chain must end.
    if (!bearer.isSpell && SummonsByFilter(e) && (maxCost < 0 || maxCost >= bearer.cost)) return true;
    // A copy made without a selection could make a further copy in its turn.
    if (!bearer.isSpell && e.type == Type::SummonCopy && !e.RequiresSelection()) return true;
    // This holds for spells as well: a token with effects of its own is refused whoever summons
    // it.
    if (e.type == Type::SummonToken && !UnitContent::GetEffects(e.value).empty()) return true;

    // What is left are reactions that could raise their own trigger again, such as a draw that
    // answers a draw.
    switch (e.trigger) {
    case Trigger::OnCardDraw: return e.type == Type::Draw;
    case Trigger::OnHealed: return IsOneOf(e.type, Type::Heal, Type::FullHeal);
    case Trigger::OnAllyPlayed:
    case Trigger::OnEnemyPlayed: return summons || hurts;
    case Trigger::OnDamaged:
    case Trigger::OnAllyDeath:
    // Summoning in answer to damage or death stays allowed here, because the checks above the
    // switch already bound it.
    case Trigger::OnEnemyDeath: return hurts;
    default: return false;
    }
}

struct EffectRule {
    // Ends the sentence of the failure message, after the bearer's name and the effect's
    // description.
    const char* fault;
    // Returns true when the effect breaks the rule. A plain function pointer is enough, since the
    // lambdas capture nothing, and it lets the table be constexpr.
    bool (*isBroken)(const Effect&, const Bearer&);
};

// The rules are independent and every one is tried on each effect, so one effect may be reported
// for several faults.
constexpr EffectRule EffectRules[] = {
    {"is never fired or does nothing",
     [](const Effect& e, const Bearer&) {
         return e.trigger == Trigger::OnSummoned ||
                IsOneOf(e.type, Type::None, Type::Summon, Type::AddTopCard, Type::ShuffleIntoDeck);
     }},
    {"grants a keyword that does nothing",
     [](const Effect& e, const Bearer&) {
         using Keyword = Effect::KeywordId;
         return e.type == Type::GrantKeyword &&
                !IsOneOf(e.value, Keyword::Charge, Keyword::Taunt, Keyword::Stealth);
     }},
    {"needs a unit to carry it",
     [](const Effect& e, const Bearer& bearer) {
         // A spell has no place on the board, so triggers, Self and adjacent summons have nothing
         // to refer to. Mode All is fine for a spell as long as its pattern is Single.
         return bearer.isSpell && (e.IsTriggered() || e.targetingMode == Mode::Self ||
                                   e.summonAdjacent != SummonAdjacent::None ||
                                   (e.targetingMode == Mode::All && e.pattern != PatternId::Single));
     }},
    {"has a condition or a selection outside its Play",
     [](const Effect& e, const Bearer&) {
         return e.IsTriggered() && (e.IsConditional() || e.RequiresSelection());
     }},
    {"tests a target that nobody selects",
     [](const Effect& e, const Bearer&) { return e.IsTargetCondition() && !e.RequiresSelection(); }},
    {"has targeting but takes no target, or the reverse",
     [](const Effect& e, const Bearer&) { return TakesNoTarget(e) != (e.targetingMode == Mode::None); }},
    {"has targeting without cells to target",
     [](const Effect& e, const Bearer&) {
         // EnemyUnitOrBase is not refused, because it still includes cells with units.
         return e.targetingMode != Mode::None &&
                IsOneOf(e.targetFilter, Filter::None, Filter::AllyBase, Filter::EnemyBase);
     }},
    {"has a pattern that is ignored or finds nothing",
     [](const Effect& e, const Bearer&) {
         return e.pattern != PatternId::Single &&
                (IsOneOf(e.targetingMode, Mode::None, Mode::Random) ||
                 IsOneOf(e.targetFilter, Filter::EnemyUnitOrBase, Filter::AllyEmpty, Filter::EnemyEmpty));
     }},
    {"searches for more than the one card of its text",
     [](const Effect& e, const Bearer&) { return e.IsSearchEffect() && e.value != 1; }},
    {"has a filter that no card passes",
     [](const Effect& e, const Bearer&) {
         // This is asked of every effect, also of one that searches for nothing, so a filter that
         // is left unused must match some card too.
         return std::ranges::none_of(CardContent::GetAllCards(),
                                     [&](const auto& card) { return e.searchFilter.Matches(card); });
     }},
    {"summons an unknown token, or several onto one cell",
     [](const Effect& e, const Bearer&) {
         // Here value is the token's unit and value2 the number of tokens. Two tokens with mode
         // Self would be refused, while mode All may spread them over several cells.
         return e.type == Type::SummonToken &&
                (!UnitContent::Has(e.value) || (e.value2 > 1 && e.targetingMode != Mode::All));
     }},
    {"transforms into another unit than its text names",
     [](const Effect& e, const Bearer&) {
         if (e.type != Type::Transform) return false;
         const auto* unit = UnitContent::TryGetDef(e.value);
         // The null test comes first because the rest reads the unit. For a 2/3 unit the
         // description must contain "2/3 " followed by its name. Both are in the current language,
         // so the rule has to be tried in each one.
         return !unit || e.GetDescription().find(Format("{0}/{1} {2}", unit->atk, unit->maxHp,
                                                        unit->LocalizedName())) == std::string::npos;
     }},
    {"may go on without end", MayFeedItself},
};

class ShippedContent : public testing::Test {
protected:
    // Checking here covers every test of the fixture, also one that a failed ASSERT has left
    // early. The members are still alive while this body runs.
    ~ShippedContent() override {
        EXPECT_THAT(runtime.errors, IsEmpty());
        EXPECT_THAT(runtime.warnings, IsEmpty());
    }

    // Unit cards are left out: their abilities sit on the unit, which is already in the list. The
    // effects are copied, so the result does not depend on the loaded data.
    std::vector<Bearer> Bearers() const {
        std::vector<Bearer> bearers;
        for (const auto& unit : units)
            bearers.push_back({unit.displayNameEN, false, unit.cost, unit.effects});
        for (const auto& card : CardContent::GetAllCards())
            if (card.IsSpellCard()) bearers.push_back({card.nameEN, true, card.cost, card.effects});
        return bearers;
    }

    // A text of the content, in both languages.
    void ExpectText(const std::string& key) const {
        const auto& korean = locale.Texts(GameLanguage::Ko);
        const auto& english = locale.Texts(GameLanguage::En);
        // The lookups below dereference what find returns, so both keys must exist first. A
        // failure leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(korean.contains(key) && english.contains(key)) << key << " is not in both languages";
        ExpectNames(korean.find(key)->second, english.find(key)->second, key);
    }

    // The order of these members matters: the locale manager is added to the runtime's scenes, and
    // loading the units reports its errors to the runtime, so the runtime must be built first.
    TestRuntime runtime;
    LocaleManager& locale = runtime.scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
    const std::vector<UnitDefSO> units = ShippedUnits();

private:
    // A file that cannot be read fails every test with what is wrong in it.
    std::vector<UnitDefSO> ShippedUnits() const {
        auto shipped = LoadUnitDatabase(UnitContent::ResourcesPath);
        // The first logged error becomes the exception's message. The destructor's checks do not
        // run for an object whose constructor threw, so this message has to carry the cause.
        if (!shipped)
            throw std::runtime_error(runtime.errors.empty() ? "no unit database" : runtime.errors[0]);
        return std::move(*shipped);
    }
};

// The effects that the computer opponent aims when it plays the card.
EffectSpan AbilitiesOf(const CardDef& card) {
    // A summon card's own effects hold no abilities, so those of its unit are looked up instead.
    return card.IsSummonCard() ? UnitContent::GetEffects(card.SummonUnitType()) : card.effects;
}

// Any fixed deck may be dealt to the computer, which aims only at units and ignores target conditions.
template <typename Ids>
void ExpectLegalDeck(const std::string& name, const Ids& ids) {
    SCOPED_TRACE(name);
    // std::ssize is signed, which avoids comparing a signed with an unsigned number.
    EXPECT_EQ(std::ssize(ids), SpeedModeConfig::NormalDeckSize);
    for (const auto id : ids) {
        const auto& card = CardContent::Get(id);
        // An unknown id ends the check of this deck before the card's other fields are read.
        ASSERT_TRUE(card.IsValid()) << static_cast<int>(id);
        // The count is taken anew for each entry, so three copies where two are allowed give three
        // failures.
        EXPECT_LE(std::ranges::count(ids, id), RarityHelper::GetMaxCopies(card.rarity)) << card.nameEN;
        for (const auto& effect : AbilitiesOf(card)) {
            const bool aimable =
                IsOneOf(effect.targetFilter, Filter::AllyUnit, Filter::EnemyUnit, Filter::EnemyUnitOrBase);
            // Reads as an implication: an effect without a selection passes whatever its filter,
            // and one with a selection must be aimable and carry no target condition.
            EXPECT_TRUE(!effect.RequiresSelection() || (aimable && !effect.IsTargetCondition()))
                << card.nameEN;
        }
    }
}

// Counts among the first firstCards entries only, so the order of the list matters. The list must
// be at least that long, as the end of the range is not checked here.
template <typename Ids>
auto CountCheapUnits(const Ids& ids, int firstCards) {
    return std::count_if(ids.begin(), ids.begin() + firstCards, [](auto id) {
        return CardContent::Get(id).IsSummonCard() && CardContent::Get(id).cost <= 2;
    });
}

// A card reward is judged by its card alone, any other kind by its amount.
void ExpectSoundReward(const RewardEntry& reward) {
    EXPECT_TRUE(reward.type == RewardType::Card ? CardContent::Get(reward.cardId).IsValid()
                                                : reward.amount > 0)
        << reward.ToString();
}

TEST_F(ShippedContent, EveryEffectDoesWhatItsTextSays) {
    for (const auto language : {GameLanguage::En, GameLanguage::Ko}) {
        // The descriptions change with the language, and the transform rule searches in them, so
        // all rules are run once for each.
        locale.SetLocale(language);
        for (const auto& bearer : Bearers()) {
            // No unit or spell may ask the player for more than one selection.
            EXPECT_LE(std::ranges::count_if(bearer.effects, &Effect::RequiresSelection), 1) << bearer.name;
            for (const auto& effect : bearer.effects)
                for (const auto& rule : EffectRules)
                    EXPECT_FALSE(rule.isBroken(effect, bearer))
                        << bearer.name << ": \"" << effect.GetDescription() << "\" " << rule.fault;
        }
    }
}

TEST_F(ShippedContent, EveryNamedCardIsThereAndCanBeCollected) {
    for (int id = CardIdHelper::UNIT_MIN; id <= CardIdHelper::SPELL_MAX; ++id) {
        // An id without a name is taken to print as its bare number, so a text that differs from
        // the number marks a named card. The range runs from the first unit to the last spell, and
        // unnamed ids in it may lack a card.
        const bool isNamed = ToString(ToCardId(id)) != std::to_string(id);
        EXPECT_TRUE(!isNamed || CardContent::Has(ToCardId(id))) << id;
    }
    for (const auto& card : CardContent::Database()->cards) {
        SCOPED_TRACE(card.cardId);
        EXPECT_TRUE(card.IsSummonCard() ? CardIdHelper::IsUnit(card.cardId)
                                        : CardIdHelper::IsSpell(card.cardId));
        EXPECT_GE(card.cost, 1);
        EXPECT_FALSE(card.effects.empty());
        // What follows concerns summon cards, which share their id and cost with the unit they
        // bring.
        if (card.IsSpellCard()) continue;
        EXPECT_EQ(card.effects.size(), 1u) << "abilities go on the unit";
        EXPECT_EQ(card.SummonUnitType(), card.cardId);
        EXPECT_EQ(UnitContent::GetCost(card.cardId), card.cost);
    }
}

TEST_F(ShippedContent, EverythingHasItsOwnNamesAndItsPicturesAndSounds) {
    const ArtManifest art;
    std::set<std::string> names;
    // One set holds the names of both languages and of units and spells together, so a spell may
    // not bear a unit's name either.
    const auto expectPresentable = [&](const std::string& korean, const std::string& english,
                                       const std::string& sprite) {
        EXPECT_TRUE(names.insert(korean).second && names.insert(english).second) << english;
        EXPECT_TRUE(art.Contains(sprite)) << sprite;
    };
    for (const auto& unit : units) {
        ExpectNames(unit.displayName, unit.displayNameEN, Format("Unit {0}", unit.unitType));
        expectPresentable(unit.displayName, unit.displayNameEN, unit.sprite);
        EXPECT_FALSE(unit.hasOverflow) << unit.displayNameEN;
        // An empty name means that the unit has no such sound. The content writes clip names
        // without their extension.
        for (const auto& clip : {unit.summonSound, unit.attackSound, unit.hitSound, unit.deathSound})
            EXPECT_TRUE(clip.empty() || runtime.assets.Exists(clip + ".ogg")) << clip;
    }
    for (const auto& card : CardContent::GetAllCards()) {
        ExpectNames(card.name, card.nameEN, Format("Card {0}", card.cardId));
        // Only spells are added here. The units' names are already in the set, and a card sharing
        // its unit's name would be taken for a duplicate.
        if (card.IsSpellCard()) expectPresentable(card.name, card.nameEN, card.artwork);
    }

    const auto* icons = ProfileIconDatabaseSO::Instance();
    ASSERT_NE(icons, nullptr);
    EXPECT_TRUE(art.Contains(icons->fallbackSprite));
    for (const auto& icon : icons->icons) {
        ExpectText(icon.name);
        EXPECT_TRUE(art.Contains(icon.sprite)) << icon.sprite;
    }
}

TEST_F(ShippedContent, StarterDecksAreLegalAndPlayWellInSpeedMode) {
    const auto* config = StarterDeckConfigSO::Shipped();
    ASSERT_TRUE(config && config->basicDeck);
    // This is a copy, so the basic deck can be appended and go through the same checks. It comes
    // last, which puts its empty element at the end of the list compared below.
    auto decks = config->starterDecks;
    decks.push_back(*config->basicDeck);

    std::vector<std::string> elements;
    for (const auto& deck : decks) {
        elements.push_back(deck.element);
        ExpectLegalDeck(deck.deckName, deck.cardIds);
        ExpectText(deck.deckName);
        ExpectText(deck.description);
        ASSERT_TRUE(deck.IsValid());
        // Only the first DeckSize cards count, so moving cheap units further back in a deck can
        // break this even when the deck's contents stay the same.
        EXPECT_GE(CountCheapUnits(deck.cardIds, SpeedModeConfig::DeckSize), 6) << deck.deckName;
        // A deck with an element holds its legendary exactly once. The basic deck has no element
        // and must not hold the id in that field at all.
        EXPECT_EQ(std::ranges::count(deck.cardIds, deck.legendaryCardId), deck.element.empty() ? 0 : 1);
    }
    EXPECT_THAT(elements, ElementsAre("Fire", "Water", "Nature", "Light", "Dark", ""));
}

TEST_F(ShippedContent, TheOpponentHasFiveLegalDecksOfEachDifficulty) {
    const auto* pool = AIDeckPoolSO::Shipped();
    ASSERT_NE(pool, nullptr);
    for (const auto& deck : pool->decks) {
        ExpectLegalDeck(deck.deckId, deck.ToCardIdList());
        // Compares addresses: when two decks share an id, the lookup can return only one of them,
        // and the check fails for the other.
        EXPECT_EQ(pool->GetDeckById(deck.deckId), &deck);
        EXPECT_TRUE(ParseEnum<Element>(deck.element)) << deck.deckId;
    }
    // Goes over the enum's values, so a newly added difficulty needs five decks as well.
    for (const auto difficulty : EnumValues<AIDifficulty>())
        EXPECT_EQ(pool->GetDecksByDifficulty(difficulty).size(), 5u);
}

TEST_F(ShippedContent, EveryCampaignStageIsComplete) {
    const auto* campaign = CampaignConfigSO::Shipped();
    ASSERT_NE(campaign, nullptr);
    ASSERT_EQ(campaign->TotalStageCount(), 20);
    EXPECT_EQ(campaign->chapters.front().unlockOnClear, UnlockType::Shop);
    EXPECT_EQ(campaign->chapters.back().unlockOnClear, UnlockType::Pvp);

    for (const auto& chapter : campaign->chapters) {
        ExpectText(chapter.titleKey);
        for (const auto& stage : chapter.stages) {
            SCOPED_TRACE(stage.stageId);
            const auto deck = CampaignDecks::GetStageDeck(stage.stageId);
            // An empty deck ends the whole test here, before its first five cards are counted.
            ASSERT_FALSE(deck.empty());
            ExpectLegalDeck("deck", deck);
            // The order of a stage's deck is the order of its draws, so two of the first five
            // cards must be units of cost 2 or less.
            EXPECT_GE(CountCheapUnits(deck, 5), 2) << "it is drawn unshuffled";

            for (const auto& key : {stage.titleKey, stage.descriptionKey, stage.aiDisplayNameKey})
                ExpectText(key);
            // A hint is optional, but one that is set needs two texts, its key followed by ".name"
            // and by ".desc".
            if (stage.HasKeywordHint())
                for (const auto* part : {".name", ".desc"})
                    ExpectText(stage.keywordHintKey + part);
            // More stars ask for fewer turns. Limits of 6, 9 and 12 turns would pass, while two
            // equal ones would not.
            EXPECT_TRUE(stage.threeStarTurns < stage.twoStarTurns && stage.twoStarTurns < stage.oneStarTurns);
            // Each stage pays gold exactly once, and rewards of other kinds may stand beside it.
            EXPECT_EQ(std::ranges::count(stage.rewards, RewardType::Gold, &RewardEntry::type), 1);
            std::ranges::for_each(stage.rewards, ExpectSoundReward);
        }
    }
    for (const auto& milestone : campaign->starMilestones) {
        // With three stars for each of the 20 stages, 60 is the most that a milestone can ask for.
        EXPECT_LE(milestone.requiredStars, 3 * campaign->TotalStageCount());
        ASSERT_TRUE(milestone.reward) << milestone.requiredStars;
        ExpectSoundReward(*milestone.reward);
    }
}

TEST_F(ShippedContent, TheTutorialsCardsAreWhatItsPagesDescribe) {
    // The tutorial's figures written out by hand, so a change to a unit's numbers fails here until
    // its pages are looked at again. The entry for 103 reads as cost 2, attack 1, health 4, with
    // taunt.
    const struct {
        int id, cost, atk, hp;
        bool taunt = false;
    } taught[] = {
        {153, 1, 1, 3}, {140, 1, 2, 2},       {141, 1, 1, 3}, {100, 1, 2, 1}, {102, 2, 3, 2},
        {104, 2, 2, 3}, {155, 2, 3, 2},       {128, 2, 2, 3}, {144, 2, 2, 3}, {103, 2, 1, 4, true},
        {142, 3, 3, 3}, {157, 3, 2, 4, true}, {163, 3, 3, 4}, {158, 4, 3, 6}, {159, 4, 5, 4},
    };
    for (const auto& [id, cost, atk, hp, taunt] : taught) {
        const auto unit = UnitContent::GetDef(id).value();
        EXPECT_EQ(std::tie(unit.cost, unit.atk, unit.maxHp, unit.hasTaunt), std::tie(cost, atk, hp, taunt))
            << id;
        // The whole text must be the taunt keyword or nothing, so a taught unit may not gain any
        // other ability either.
        EXPECT_EQ(unit.GetAbilitiesText() + unit.GetEffectsText(), taunt ? Loc::Get("keyword.taunt") : "")
            << id;
    }

    EXPECT_EQ(CardContent::Get(CardId::FireBolt).cost, 1);
    for (const int id : {1032, 1035, 1036, 1046})
        EXPECT_EQ(CardContent::Get(id).GetTargetFilter(), Filter::AllyUnit) << id;

    ExpectLegalDeck("the player's", TutorialDeck::PlayerDeck);
    // The enemy's deck is not held to the rules for legal decks, only to containing nothing but
    // summon cards.
    for (const auto id : TutorialDeck::EnemyDeck)
        EXPECT_TRUE(CardContent::Get(id).IsSummonCard()) << ToInt(id);
}

// A page that names a card in bold, such as "<b>Fire Bolt</b> deals 2 damage", quotes in that sentence only
// numbers that the card has in the same language.
TEST_F(ShippedContent, TheTutorialQuotesItsCardsAsTheyAre) {
    // A sentence ends at a full stop, an exclamation or question mark or a line break. The bold
    // pattern captures the words between the tags.
    static const std::regex sentence(R"([^.!?\n]+)"), bold("<b>([^<]+)</b>");
    for (const auto language : {GameLanguage::En, GameLanguage::Ko}) {
        locale.SetLocale(language);
        // Rebuilt for each language, since the cards are looked up by their name in it. If two
        // cards shared a name, the first would be kept.
        std::map<std::string, CardDef> byName;
        for (const auto& card : CardContent::GetAllCards())
            byName.emplace(card.LocalizedName(), card);

        int quotes = 0;
        for (const auto& [key, text] : locale.Texts(language)) {
            if (!key.starts_with("tut.") && !key.starts_with("ltut.")) continue;
            for (auto part = std::sregex_iterator(text.begin(), text.end(), sentence);
                 part != std::sregex_iterator(); ++part) {
                // The inner iterators point into this string, so it has to outlive their loop.
                const auto said = part->str();
                for (auto name = std::sregex_iterator(said.begin(), said.end(), bold);
                     name != std::sregex_iterator(); ++name) {
                    const auto card = byName.find((*name)[1]);
                    // Bold words that are no card's name are plain emphasis and are passed over.
                    if (card == byName.end()) continue;
                    ++quotes;
                    const auto own = NumbersOf(card->second);
                    // Every number of the sentence is held against this card. A sentence that
                    // names two cards is checked once for each, so its numbers must belong to
                    // both.
                    for (const int number : NumbersIn(said))
                        EXPECT_TRUE(own.contains(number))
                            << "Locales/locale_" << locale.CurrentLanguageCode() << "/tutorial.json, " << key
                            << ": " << number << " is not a number of " << card->first << " (card "
                            << card->second.cardId << "): \"" << card->second.GetEffectDescription() << "\"";
                }
            }
        }
        // Without this, the test would pass with nothing compared once the pages and the cards no
        // longer agreed on any name.
        EXPECT_GT(quotes, 0) << "the tutorial names no card by its present name";
    }
}

} // namespace
} // namespace tessivar
