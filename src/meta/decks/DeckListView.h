#pragma once

#include "backend/records/UserCollectionData.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class DeckCardView;
struct DeckData;

// A deck as one row for each distinct card, followed by the copies that an import could not add. Rows are
// reused and never destroyed.
class DeckListView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ScrollView, scrollView);
    SCENE_REF(Widget, content);
    SCENE_TEMPLATE(DeckCardView, cardTemplate);
    // Cards of one cost by the character codes of their names, not the language's order of them.
    SCENE_SETTING(bool, namesByCharacterCodes) = false;
    // The copies at each cost, the missing ones left out.
    SCENE_VALUE(QList<int>, manaCurve, SetManaCurve);
    SCENE_VALUE(int, rowCount, SetRowCount);

    // A row of the deck was tapped. A tap on a missing row only takes a copy off that row.
    Event<int> OnCardClicked;

    // A different deck is shown from its first row.
    void SetDeck(const DeckData& deck);
    void SetMissingCards(CardCounts cards);
    void RemoveMissingCard(int cardId);
    void ClearMissingCards() { SetMissingCards({}); }
    bool HasMissingCards() const { return !missingCards.empty(); }
    int MissingCardCount() const;
    // Asks the scene to bring the card's row into view.
    void Reveal(int cardId);

    Q_SIGNAL void revealRequested(int row);

private:
    void RefreshView();
    void UpdateManaCurve();
    DeckCardView& RowAt(std::size_t index);

    std::string deckId;
    std::vector<int> deckCards;
    CardCounts missingCards;
    std::vector<DeckCardView*> rows;
};

} // namespace tessivar
