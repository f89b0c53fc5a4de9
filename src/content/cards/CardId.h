/*
 * Defines the numbers that identify cards, their conversion to and from int, and the ranges that
 * sort them into units, spells and specials. The enumerators and the range constants must agree,
 * because ToString picks its name table by range and CardIdHelper classifies by number alone. The
 * range checks take a plain int, so a number can be tested before ToCardId narrows it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessivar {

// A card's identifier, as stored in decks, collections and messages: never renumber one. The names are
// labels for code and logs; an identifier is a card when the card database holds it, named or not.
enum class CardId : std::uint16_t {
    // Also the number of a default CardDef, and outside every range below.
    None = 0,

    // Units. A new one must stay within 100 to 199 to be classified as a unit. The numbers 125,
    // 139, 152 and 166 to 169 have no name here.
    ExplosionImp = 100,
    FlameHound = 101,
    CrimsonBlade = 102,
    SteelShield = 103,
    MechBlade = 104,
    Ironhide = 105,
    EmberWing = 106,
    FlameWyvern = 107,
    DaggerMaster = 108,
    MechSentinel = 109,
    Phoenix = 110,
    PyreFiend = 111,
    SunElemental = 112,
    RedFang = 113,
    GhostHound = 114,
    ShadowScout = 115,
    BoneGuard = 116,
    MechGlider = 117,
    VortexImp = 118,
    WraithShadow = 119,
    AbyssalBeetle = 120,
    SoulReaper = 121,
    AbyssalScout = 122,
    AbyssalDemon = 123,
    ThunderDragon = 124,
    Shieldman = 126,
    FrostClaw = 127,
    FrostShaman = 128,
    FrostGolem = 129,
    MechCannon = 130,
    FrostDestroyer = 131,
    DeepStrike = 132,
    FrostFairy = 133,
    FrostGhost = 134,
    FrostDemon = 135,
    FrostTalon = 136,
    FrostDrake = 137,
    MechTempest = 138,
    VineWeevil = 140,
    ThornLizard = 141,
    PrimalWarrior = 142,
    MossGolem = 143,
    MechSprout = 144,
    IronVineFiend = 145,
    JadeClaw = 146,
    Koilong = 147,
    GreenGuard = 148,
    MechClaw = 149,
    GreenForestFiend = 150,
    PhantomObserver = 151,
    SandGolem = 153,
    LightHound = 154,
    SpinBlade = 155,
    RockGuard = 156,
    MechShield = 157,
    GoldenStatue = 158,
    SkyClaw = 159,
    PhantomGuardian = 160,
    WhiteSerpent = 161,
    WallGuardian = 162,
    DawnMessenger = 163,
    DawnLancer = 164,
    MechBlink = 165,
    BlazeHunter = 170,
    Morgas = 171,
    Novarion = 172,
    Glacius = 173,
    Abyssdra = 174,
    Raktion = 175,
    WoodworkColossus = 176,
    Seraph = 177,

    // Spells, numbered without a gap up to 1061; the range leaves room up to 1099.
    Arrow = 1000,
    FireBolt = 1001,
    PoisonSting = 1002,
    Lightning = 1003,
    ChainExplosion = 1004,
    PiercingShot = 1005,
    DoomArrow = 1006,
    ArcaneBurst = 1007,
    Snipe = 1008,
    BaseBarrage = 1009,
    ThornVine = 1010,
    PoisonFog = 1011,
    ElectricShock = 1012,
    Landmine = 1013,
    CrossFire = 1014,
    DiagonalSlash = 1015,
    HookArrow = 1016,
    FireRain = 1017,
    FireStorm = 1018,
    HeatSweep = 1019,
    GlacierPillar = 1020,
    ChainLightning = 1021,
    Glacier = 1022,
    Earthquake = 1023,
    FocusBombard = 1024,
    MeteorShower = 1025,
    Execution = 1026,
    WeakExecution = 1027,
    Assassination = 1028,
    Annihilation = 1029,
    StrengthBlessing = 1030,
    IronArmor = 1031,
    Encouragement = 1032,
    BattleCry = 1033,
    Berserker = 1034,
    GuardianLight = 1035,
    IronWill = 1036,
    GrantCharge = 1037,
    GrantStealth = 1038,
    GrantTaunt = 1039,
    FormationBuff = 1040,
    FormationDefense = 1041,
    FocusBuff = 1042,
    Rally = 1043,
    WarBanner = 1044,
    BlessedField = 1045,
    FirstAid = 1046,
    HealingRain = 1047,
    Regeneration = 1048,
    LifeWave = 1049,
    Sanctuary = 1050,
    Focus = 1051,
    Inspiration = 1052,
    DarkPact = 1053,
    MagicSearch = 1054,
    Prophecy = 1055,
    SoulExploit = 1056,
    DarkBlade = 1057,
    LifeDrain = 1058,
    CourageFire = 1059,
    FinalStrike = 1060,
    Massacre = 1061,

    // In the special range, so IsValid accepts it while IsCollectible does not.
    TheCoin = 9000,
};

// Keeps the low 16 bits.
constexpr CardId ToCardId(int id) {
    // Numbers outside 0 to 65535 wrap round: 65636 becomes 100, which is ExplosionImp, and -1
    // becomes 65535. Check the range before converting a number that may be larger.
    return static_cast<CardId>(static_cast<std::uint16_t>(id));
}

// Gives back the same number that went into ToCardId when that was within 0 to 65535.
constexpr int ToInt(CardId id) {
    return static_cast<int>(id);
}

// The identifier's name, or its number when it has none.
std::string ToString(CardId id);

// The identifier ranges. They say nothing about whether such a card exists.
struct CardIdHelper {
    // Both ends of each range are included. The three lower ends are also where ToString starts
    // its name tables, so moving one moves the names it can find.
    static constexpr int UNIT_MIN = 100;
    static constexpr int UNIT_MAX = 199;
    static constexpr int SPELL_MIN = 1000;
    static constexpr int SPELL_MAX = 1099;
    static constexpr int SPECIAL_MIN = 9000;
    static constexpr int SPECIAL_MAX = 9999;

    static constexpr bool IsUnit(int id) { return id >= UNIT_MIN && id <= UNIT_MAX; }
    static constexpr bool IsSpell(int id) { return id >= SPELL_MIN && id <= SPELL_MAX; }
    static constexpr bool IsSpecial(int id) { return id >= SPECIAL_MIN && id <= SPECIAL_MAX; }
    static constexpr bool IsCollectible(int id) { return IsUnit(id) || IsSpell(id); }
    // Stricter than CardDef::IsValid, which asks only for a positive number: 500 passes there and
    // fails here. An unnamed number such as 125 passes both.
    static constexpr bool IsValid(int id) { return IsCollectible(id) || IsSpecial(id); }

    static constexpr std::string_view GetTypeName(int id) {
        // The ranges do not overlap, so the order of these tests does not affect the result.
        if (IsUnit(id)) return "Unit";
        if (IsSpell(id)) return "Spell";
        return IsSpecial(id) ? "Special" : "Unknown";
    }
};

} // namespace tessivar
