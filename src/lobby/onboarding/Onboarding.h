#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class DeckManagerController;
class LanguageSelectionPanel;
class LobbyStatus;
class MatchStarter;
class NicknameSetupPanel;
class StarterDeckSelectionPanel;
class TosPanel;

// Takes a new player through language, nickname, the tutorial battle and the starter deck. Each pass takes
// at most one visible step, whose end starts the next pass.
class Onboarding : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<LobbyStatus>, status);
    SCENE_REF(Link<MatchStarter>, starter);
    SCENE_REF(Link<LanguageSelectionPanel>, languageSelectionPanel);
    SCENE_REF(Link<NicknameSetupPanel>, nicknameSetupPanel);
    SCENE_REF(Link<TosPanel>, tosPanel);
    SCENE_REF(Link<StarterDeckSelectionPanel>, starterDeckPanel);
    // Closed when the starter decks are offered.
    SCENE_REF(Link<DeckManagerController>, deckManager);

    // Does nothing until the player's data is loaded.
    void CheckOnboarding();

    // The terms and the starter deck as panels that ask the player. The sequence itself asks neither: it
    // marks the terms accepted and grants the first starter deck.
    void ShowTosPanel();
    void ShowStarterDeckPanel();

    // A pass has found nothing left to do.
    Event<> OnCompleted;

private:
    void Awake() override;
    // Each answers whether its panel is there and showing; without one, the pass goes on.
    bool ShowLanguageSelectionPanel();
    void HandleLanguageSelected();
    bool ShowNicknamePanel();
    void HandleNicknameConfirmed(const std::string& nickname);
    Task<> HandleTosAccepted();
    void HandleStarterDeckConfirmed(const std::string& element);
    Task<> GrantStarterContent(std::string element);

    // Held while the language panel is up.
    Subscription languageChosen;
};

} // namespace tessivar
