#include "../PlayerScreenTest.h"
#include "content/cards/CardContent.h"
#include "content/cards/CardId.h"
#include "content/cards/UnitContent.h"
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "meta/collection/CardDetailPanel.h"
#include "meta/collection/CollectionCardSlot.h"
#include "meta/collection/CollectionPaginationView.h"
#include "meta/collection/TraitTexts.h"
#include "meta/decks/DeckBrowserController.h"
#include "meta/decks/DeckManagerController.h"
#include "meta/decks/DeckPanelExpander.h"
#include "meta/decks/DeckPreviewCardView.h"
#include "platform/runtime/Text.h"
#include "support/ui/Visibility.h"
#include "ui/cards/CardFaceData.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

struct DeckScreens : PlayerScreenTest {
    DeckScreens() {
        screen.runtime.Await(player.GrantStarterContentAsync());
        manager.Open();
        pilot.Step();
    }

    void Tap(std::string_view name) {
        pilot.Tap(name);
        pilot.Wait(0.5);
    }
    void RemoveACard() {
        Tap("decks.edit");
        Tap("deck.row");
    }
    int ListedCards() const { return player.Decks().front().CardCount(); }

    UserDataManager& player = UserDataManager::Instance();
    DeckManagerController& manager = Load<DeckManagerController>("DeckManager {}");
};

TEST_F(DeckScreens, CloseAsksAboutChangesAndDiscardRestoresTheDeck) {
    RemoveACard();
    manager.Close();
    Tap("unsaved.cancel");
    pilot.Expect("builder.count", "29/30");

    manager.Close();
    Tap("unsaved.discard");
    EXPECT_FALSE(manager.IsEnabled());
    EXPECT_EQ(ListedCards(), 30);
    manager.Open();
    Tap("decks.edit");
    pilot.Expect("builder.count", "30/30");
}

TEST_F(DeckScreens, ADoubleTapAnswersTheDialogOnce) {
    int listed = 30;
    for (const auto& [answer, removed] : {std::pair{"unsaved.discard", 0}, {"unsaved.save", 1}}) {
        RemoveACard();
        manager.Close();
        pilot.Wait(0.5);
        DoubleTap(answer);
        pilot.Wait(0.5);
        EXPECT_FALSE(manager.IsEnabled()) << answer;
        EXPECT_EQ(ListedCards(), listed -= removed) << answer;
        manager.Open();
    }
    EXPECT_EQ(screen.runtime.errors, std::vector<std::string>());
}

TEST_F(DeckScreens, LeavingWhileAPageTurnsDoesNotJamThePages) {
    Tap("decks.edit");
    pilot.Tap("collection.next");
    Tap("builder.back");
    Tap("decks.edit");
    pilot.Expect("collection.page", "1/");
    Tap("collection.next");
    pilot.Expect("collection.page", "2/");
}

// A grid that a search left empty shows the whole catalogue again when it comes back on screen.
TEST_F(DeckScreens, AnEmptiedGridRefillsWhenShownAgain) {
    Tap("decks.edit");
    auto& grid = *FindComponent<CollectionPaginationView>();
    grid.ApplyFilter(FilterState::None(), "no card is named this");
    pilot.Step();
    pilot.Expect("collection.page", "1/1");
    grid.SetActive(false);
    grid.SetActive(true);
    pilot.Step();
    const auto* first = qobject_cast<CollectionCardSlot*>(pilot.Find("collection.card[0]"));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsEmpty());
    EXPECT_NE(TextOf(pilot.Expect("collection.page")), "1/1");
}

TEST_F(DeckScreens, EditsThatCannotBeSavedAreNotLeftBehind) {
    RemoveACard();
    calls.SetRefusing(true);
    Tap("builder.back");
    Tap("unsaved.save");
    pilot.Expect("builder.status.text", "could not be saved");
    EXPECT_TRUE(manager.IsBuilderActive());

    Tap("builder.back");
    calls.SetRefusing(false);
    Tap("unsaved.save");
    EXPECT_TRUE(manager.IsBrowserActive());
    EXPECT_EQ(ListedCards(), 29);
}

TEST_F(DeckScreens, CreatingAndDeletingReportFailuresAndKeepTheLimit) {
    calls.SetRefusing(true);
    Tap("decks.empty");
    pilot.Expect("decks.status.text", "could not be created");
    Tap("decks.delete");
    pilot.Expect("decks.status.text", "could not be deleted");
    calls.SetRefusing(false);

    DoubleTap("decks.empty");
    pilot.Wait(0.5);
    Tap("builder.back");
    FindComponent<DeckBrowserController>()->maxDecks = 2;
    Tap("decks.empty");
    pilot.Expect("decks.status.text", "at most 2");
    EXPECT_EQ(player.Decks().size(), 2u);

    Tap("decks.delete");
    Tap("decks.delete");
    EXPECT_FALSE(pilot.Find("decks.preview"));
    for (const auto* button : {"decks.edit", "decks.delete", "decks.play"})
        EXPECT_FALSE(pilot.CanTap(button)) << button;
}

TEST_F(DeckScreens, TheBuilderCanCreateItsOwnDeck) {
    manager.ShowBuilderForNewDeck();
    pilot.Wait(0.5);
    Tap("collection.card");
    Tap("builder.back");
    EXPECT_EQ(player.Decks().at(1).CardCount(), 1);
}

// As an input method sends 한글덱, the last syllable still being composed when the player taps confirm.
TEST_F(DeckScreens, ARenameKeepsTheSyllableBeingComposed) {
    Tap("decks.edit");
    Tap("builder.name");
    for (const auto& [committed, composing] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", "한"}, {"한", "ㄱ"}, {"", "글"}, {"글", "ㄷ"}, {"", "데"}, {"", "덱"}})
        screen.screen.Type(QString::fromUtf8(committed), QString::fromUtf8(composing));
    Tap("rename.confirm");
    pilot.Expect("builder.name", "한글덱");
}

// The longest status line, in Korean, stays over the cards and leaves the sheet's buttons free.
TEST_F(DeckScreens, TheStatusLineLeavesTheSheetsButtonsFree) {
    Loc::M()->SetLocale(GameLanguage::Ko);
    Tap("decks.edit");
    Tap("builder.import");
    screen.screen.Type("TV1-MTAxOjIsMTAwMTotNQ==");
    Tap("import.confirm");
    const QQuickItem& status = pilot.Expect("builder.status.text", "1001");
    const QRectF line = status.mapRectToScene(status.boundingRect());
    for (const auto* name : {"builder.clear", "builder.import", "builder.export", "builder.save"}) {
        const QQuickItem& button = pilot.Expect(name);
        EXPECT_FALSE(line.intersects(button.mapRectToScene(button.boundingRect()))) << name;
    }
}

TEST_F(DeckScreens, AFailedExchangeSaysSoAndCanBeTriedAgain) {
    const int imp = 100;
    screen.runtime.Await(player.AddCardsAsync(imp, 2));
    Tap("decks.edit");
    calls.SetRefusing(true);
    Tap("builder.extras");
    Tap("bulk.confirm");
    pilot.Expect("bulk.confirm", "Nothing disenchanted");
    Tap("bulk.cancel");
    pilot.TapAt(pilot.Reach("collection.card"), 0.5);
    pilot.Wait(0.5);
    Tap("detail.disenchant");
    pilot.Expect("detail.refusal", "Nothing was changed");
    pilot.Expect("detail.owned", "4");

    calls.SetRefusing(false);
    DoubleTap("detail.disenchant");
    pilot.Wait(0.5);
    EXPECT_EQ(player.GetOwnedCardCount(imp), 3);
    Tap("detail.close");
    Tap("builder.extras");
    DoubleTap("bulk.confirm");
    pilot.Wait(0.5);
    pilot.Expect("bulk.result", "5 Dust");
    EXPECT_EQ(Profile().dust, 10);
}

// Dust that arrives from elsewhere while the card panel is open is read back by the player's own exchange,
// which then fails: the panel and the builder's wallet both show the dust that is stored.
TEST_F(DeckScreens, AFailedExchangeShowsTheDustThatWasReadBackEverywhere) {
    const int imp = 100;
    screen.runtime.Await(player.AddCardsAsync(imp, 2));
    Tap("decks.edit");
    pilot.TapAt(pilot.Reach("collection.card"), 0.5);
    pilot.Wait(0.5);
    cloud.Merge("users/" + player.UserId(), {{"dust", Value(std::int64_t{50})}});
    // Refused is the commit that follows the conflict and the reading back.
    calls.RefuseCall(5);
    Tap("detail.disenchant");
    pilot.Expect("detail.refusal", "Nothing was changed");
    EXPECT_EQ(Profile().dust, 50);
    pilot.Expect("detail.dust", "50");
    Tap("detail.close");
    pilot.Expect("builder.dust", "50");
}

TEST_F(DeckScreens, ASlideOfOneFilterRowDoesNotStrandAnother) {
    Tap("decks.edit");
    pilot.Tap("filter.elements");
    pilot.Wait(0.2);
    Tap("filter.element.fire");
    Tap("filter.element.dark");
    EXPECT_EQ(pilot.Expect("filter.element.dark").opacity(), 1);
    pilot.Expect("collection.empty");
}

// A deck the builder creates has one name in every language, while a name the player gives it is theirs.
TEST_F(DeckScreens, TheBuildersNewDeckIsNamedAlikeInEveryLanguage) {
    for (const auto language : {GameLanguage::En, GameLanguage::Ko}) {
        Loc::M()->SetLocale(language);
        manager.ShowBuilderForNewDeck();
        pilot.Wait(0.5);
        EXPECT_EQ(player.Decks().back().name, "New Deck");
        Tap("builder.back");
    }
}

// A failed creation leaves the deck that was open in the builder, still to be edited.
TEST_F(DeckScreens, AFailedCreationKeepsTheOpenDeck) {
    Tap("decks.edit");
    calls.SetRefusing(true);
    manager.ShowBuilderForNewDeck();
    pilot.Wait(0.5);
    pilot.Expect("builder.status.text", "could not be created");
    calls.SetRefusing(false);
    Tap("deck.row");
    pilot.Expect("builder.count", "29/30");
}

// The builder's latest message stays until the next one.
TEST_F(DeckScreens, TheStatusLineKeepsItsMessage) {
    Tap("decks.edit");
    pilot.Wait(10);
    pilot.Expect("builder.status.text", "Editing");
}

// Back closes the rename prompt, and a builder that is put away with its deck's sheet open shows it closed
// when it returns.
TEST_F(DeckScreens, TheBuilderComesBackClosed) {
    Tap("decks.edit");
    Tap("builder.name");
    QMetaObject::invokeMethod(&pilot.Expect("builder.back"), "clicked");
    pilot.Wait(0.5);
    EXPECT_TRUE(manager.IsBrowserActive());
    Tap("decks.edit");
    EXPECT_FALSE(pilot.Find("rename.input"));

    Tap("builder.expand");
    ASSERT_EQ(FindComponent<DeckPanelExpander>()->openness, 1);
    manager.Close();
    manager.Open();
    pilot.Tap("decks.edit");
    pilot.Step();
    EXPECT_EQ(FindComponent<DeckPanelExpander>()->openness, 0);
}

// A row slides in and out at full opacity; a button that has yet to move waits at its hidden place.
TEST_F(DeckScreens, FilterButtonsSlideWithoutFading) {
    Tap("decks.edit");
    pilot.Tap("filter.elements");
    pilot.Step();
    const QQuickItem* dark = pilot.Find("filter.element.dark");
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->opacity(), 1);
    pilot.Wait(0.5);
    pilot.Tap("filter.reset");
    pilot.Wait(0.1);
    const QQuickItem* fire = pilot.Find("filter.element.fire");
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->opacity(), 1);
}

// A card that can take no further copy is dimmed and answers no tap; the others answer a touch by rising.
TEST_F(DeckScreens, TheGridAnswersOnlyCardsThatCanBeAdded) {
    Tap("decks.edit");
    const std::string editing = TextOf(pilot.Expect("builder.status.text"));
    std::string full;
    for (int slot = 0; slot < CollectionPaginationView::CardsPerPage && full.empty(); ++slot) {
        const auto name = "collection.card[" + std::to_string(slot) + "]";
        if (const auto* card = qobject_cast<CollectionCardSlot*>(pilot.Find(name)); card && card->exhausted)
            full = name;
    }
    ASSERT_FALSE(full.empty());
    Tap(full);
    pilot.Expect("builder.status.text", editing);
    pilot.Expect("builder.count", "30/30");

    Tap("builder.clear");
    QQuickItem& card = pilot.Expect("collection.card");
    const auto width = [&] { return card.mapRectToScene(card.boundingRect()).width(); };
    const double resting = width();
    const QPointF place = pilot.Reach("collection.card");
    screen.screen.Press(place);
    pilot.Wait(0.2);
    EXPECT_NEAR(width() / resting, 1.05, 0.005);
    // Off the card the press goes on, and holding it long enough opens the card's details.
    screen.screen.Move(place + QPointF(0, -0.6 * card.height()));
    pilot.Wait(0.6);
    EXPECT_NEAR(width() / resting, 1, 0.005);
    pilot.Expect("detail.name");
    screen.screen.Release(place + QPointF(0, -0.6 * card.height()));
    pilot.Wait(0.2);
    pilot.Expect("builder.count", "0/30");
}

// A pointer over a deck's slot or a row of the deck lights it, and leaving puts it back.
TEST_F(DeckScreens, SlotsAndRowsLightUnderThePointer) {
    const auto lightsUp = [&](const char* name) {
        QQuickItem& item = *pilot.Expect(name).parentItem();
        const QPointF place = pilot.Reach(name);
        screen.screen.Move(place);
        pilot.Wait(0.1);
        EXPECT_TRUE(item.property("lit").toBool()) << name;
        screen.screen.Move(place + QPointF(-item.width(), 0));
        pilot.Wait(0.1);
        EXPECT_FALSE(item.property("lit").toBool()) << name;
    };
    lightsUp("decks.slot");
    Tap("decks.edit");
    lightsUp("deck.row");
}

// The shown items of that name under the item, in the order of the item tree.
std::vector<QQuickItem*> ShownItemsNamed(QQuickItem& root, const QString& name) {
    std::vector<QQuickItem*> found;
    const std::function<void(QQuickItem&)> visit = [&](QQuickItem& item) {
        if (!item.isVisible()) return;
        if (item.objectName() == name) found.push_back(&item);
        for (auto* child : item.childItems())
            visit(*child);
    };
    visit(root);
    return found;
}

// The detail panel marks only a unit's play and last-breath effects and its keywords, and its text lists the
// effects alone, each on a line: a unit's keywords are marks only.
TEST_F(DeckScreens, TheDetailPanelShowsAUnitsEffectsAlone) {
    Tap("decks.edit");
    auto& detail = *FindComponent<CardDetailPanel>();
    const auto marks = [&] {
        std::vector<std::string> shown;
        for (const auto* icon : ShownItemsNamed(detail, "card.effectIcon"))
            shown.push_back(icon->property("sprite").toString().toStdString());
        return shown;
    };
    detail.Show(ToInt(CardId::FireBolt), 1);
    pilot.Wait(0.5);
    EXPECT_EQ(marks(), std::vector<std::string>());

    const auto& cards = CardContent::GetAllCards();
    const auto guard = std::ranges::find_if(
        cards, [](const CardDef& card) { return UnitContent::HasTaunt(card.SummonUnitType()); });
    ASSERT_NE(guard, cards.end());
    detail.Show(guard->cardId, 1);
    pilot.Wait(0.5);
    EXPECT_EQ(std::ranges::count(marks(), "Effects/Taunt"), 1);

    std::vector<std::string> lines;
    for (const EffectSpan effects :
         {EffectSpan(guard->effects), UnitContent::GetEffects(guard->SummonUnitType())})
        for (const auto& effect : effects)
            if (effect.IsValid() && !effect.IsSummon())
                lines.push_back(
                    QString::fromStdString(effect.GetDescription()).toHtmlEscaped().toStdString());
    const auto rules = ShownItemsNamed(detail, "detail.effects");
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules.front()->property("text").toString().toStdString(), Join(lines, "<br>"));
    // The card drawn beside it reads the same.
    const auto faceRules = ShownItemsNamed(detail, "card.rules");
    ASSERT_EQ(faceRules.size(), 1u);
    EXPECT_EQ(faceRules.front()->property("text").toString().toStdString(),
              KeepWordsWhole(ToQt(Join(lines, "<br>"))).toStdString());
}

// A card in the grid or the detail panel writes its effects alone, a line each, and a card without one of the
// tribes shows no badge where a tribe's would be.
TEST_F(DeckScreens, CardsOutsideBattleShowTheirEffectsAloneAndNoBadgeWithoutATribe) {
    Tap("decks.edit");
    auto& detail = *FindComponent<CardDetailPanel>();
    const auto hasBadge = [](const CardDef& card) {
        return card.IsSummonCard() && card.GetTribe() >= Tribe::Human && card.GetTribe() <= Tribe::Demon;
    };
    int spells = 0;
    for (int index = 0; index < CollectionPaginationView::CardsPerPage; ++index) {
        auto* slot =
            qobject_cast<CollectionCardSlot*>(pilot.Find("collection.card[" + std::to_string(index) + "]"));
        if (!slot || slot->IsEmpty()) continue;
        const auto& card = CardContent::Get(slot->cardId);
        spells += card.IsSummonCard() ? 0 : 1;
        const auto* rules = slot->findChild<QQuickItem*>("card.rules");
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(rules->property("text").toString().toStdString(),
                  KeepWordsWhole(ToQt(CardEffectText(card))).toStdString())
            << card.cardId;
        EXPECT_EQ(ShownItemsNamed(*slot, "card.tribe").size(), hasBadge(card) ? 1u : 0u) << card.cardId;
    }
    EXPECT_GT(spells, 0);
    detail.Show(ToInt(CardId::FireBolt), 1);
    pilot.Wait(0.5);
    EXPECT_EQ(ShownItemsNamed(detail, "card.tribe").size(), 0u);
}

// A preview row shows the card's cost, its name ("Unknown" for a card the catalogue lacks), its copies from
// two on, its thumbnail when it has one, and a strip in the colour of its element.
TEST(DeckPreviewCard, ShowsTheCardItsCopiesAndTheColourOfItsElement) {
    TestScreen screen;
    screen.LoadQml("import Tessivar.Meta; DeckPreviewCard {}");
    DeckPreviewCardView& row = *FindComponent<DeckPreviewCardView>();
    const auto firstOf = [](Element element) {
        const auto& cards = CardContent::GetAllCards();
        const auto found = std::ranges::find(cards, element, &CardDef::GetElement);
        return found == cards.end() ? 0 : found->cardId;
    };
    struct Case {
        int cardId;
        int count;
        const char* countText;
        Color strip;
    };
    const int unknown = 987654;
    const Case cases[] = {
        {firstOf(Element::Light), 2, "x2", {1, 0.95f, 0.6f, 1}},
        {firstOf(Element::Dark), 1, "", {0.4f, 0.2f, 0.5f, 1}},
        {firstOf(Element::Water), 3, "x3", {0.3f, 0.6f, 1, 1}},
        {firstOf(Element::Fire), 1, "", {1, 0.4f, 0.2f, 1}},
        {firstOf(Element::Nature), 2, "x2", {0.3f, 0.8f, 0.3f, 1}},
        {unknown, 2, "x2", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& each : cases) {
        ASSERT_NE(each.cardId, 0);
        row.Setup(each.cardId, each.count);
        screen.pilot.Step();
        const auto& card = CardContent::Get(each.cardId);
        const bool known = each.cardId != unknown;
        EXPECT_EQ(row.costText.Text(), known ? std::to_string(card.cost) : "0") << each.cardId;
        EXPECT_EQ(row.nameText.Text(), known ? card.LocalizedName() : "Unknown") << each.cardId;
        EXPECT_EQ(row.countText.Text(), each.countText) << each.cardId;
        EXPECT_EQ(row.countText.IsActive(), each.count > 1) << each.cardId;
        EXPECT_EQ(row.cardThumbnail.IsActive(), known) << each.cardId;
        const QColor strip = row.elementStrip.Item()->property("color").value<QColor>();
        EXPECT_NEAR(strip.redF(), each.strip.r, 0.01) << each.cardId;
        EXPECT_NEAR(strip.greenF(), each.strip.g, 0.01) << each.cardId;
        EXPECT_NEAR(strip.blueF(), each.strip.b, 0.01) << each.cardId;
    }
}

} // namespace
} // namespace tessivar
