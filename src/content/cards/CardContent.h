#pragma once

#include "content/cards/CardDef.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

struct CardDatabaseSO;

// Lookups in the current runtime's card catalogue, which is loaded at the first one. They take constant
// time and never fail. An int identifier keeps its low 16 bits. What they lend out stays valid until
// the catalogue is installed or reloaded again.
struct CardContent {
    static constexpr std::string_view ResourcesPath = "Databases/CardDatabase";
    static constexpr std::string_view DefaultCardBackPath = "UI/CardBacks/CardBack_Default";

    // Null for an unknown card.
    static const CardDef* TryGet(CardId id);
    static const CardDef* TryGetDef(int cardId) { return TryGet(ToCardId(cardId)); }
    // CardDef::Empty for an unknown card.
    static const CardDef& Get(CardId id);
    static const CardDef& Get(int cardId) { return Get(ToCardId(cardId)); }
    static const CardDef& GetCardDef(int cardId) { return Get(cardId); }
    static bool Has(CardId id) { return TryGet(id) != nullptr; }

    // The first card that summons the unit; None (or null) for a token.
    static CardId GetCardIdByUnitType(int unitType);
    static const CardDef* TryGetByUnitType(int unitType) { return TryGet(GetCardIdByUnitType(unitType)); }

    // In authored order.
    static const std::vector<CardDef>& GetAllCards();
    static const std::vector<CardId>& GetAllCardIds();
    static int RegisteredCardCount();
    // The authored records; null when the asset is missing.
    static const CardDatabaseSO* Database();

    static const std::vector<CardId>& DefaultHand();
    static std::vector<CardId> DefaultHand3();
    static int DefaultHandCount();
    static CardId GetDefaultHandCard(int index);
    static int DefaultHandSize();
    static void SetDefaultHandSize(int size); // takes effect at the next load
    static void SetDefaultHandForTest(std::span<const CardId> hand);
    static void AddToDefaultHand(CardId id);
    static void ClearDefaultHand();

    // Sprite paths; empty when there is no such picture.
    static std::string GetCardSprite(int cardId);
    // Whether a sprite path names a picture of the art manifest. One that would leave the asset folder
    // names none.
    static bool IsLiveArtwork(const std::string& spritePath);
    static void ClearSpriteCache();
    static const std::string& CardBackSprite();
    static const std::string& CardBackSpriteResourcesPath();
    static void SetCardBackSpriteResourcesPath(std::string_view path);

    // The balance patch's hook: replaces a definition until the next reload. It never adds a card.
    static void UpdateDef(int cardId, CardDef def);

    // Uses these cards in place of the shipped ones. Install their units first.
    static void Install(CardDatabaseSO database);
    // Drops every patch by reading the installed cards, or else the asset, again.
    static void ForceReload();
    // Forgets everything, installed or loaded; the next lookup loads the asset.
    static void ResetStatics();
};

} // namespace tessivar
