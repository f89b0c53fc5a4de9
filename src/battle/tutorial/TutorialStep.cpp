/*
 * Builds the script of the tutorial battle as six `TutorialStep` values, in the order in which
 * `BuildSteps` lists them. Each step function fills the struct by field name, so a field it leaves
 * out keeps its default from the header, and `Page` turns text keys into pages. Four steps are
 * only read and end when their pages are closed; `Summoning` and `Attacking` also carry a mission
 * and complete on an event of the battle.
 */
#include "battle/tutorial/TutorialStep.h"

#include "content/text/Loc.h"

namespace tessivar {
namespace {

// The arguments run body, picture, title, as in `TutorialPage::Create`. The texts are looked up
// here and stored, so pages already built keep their language. The picture is only a name until
// `GetImage` looks for it.
TutorialPage Page(const char* bodyKey, const char* imageName, const char* titleKey) {
    return TutorialPage::Create(Loc::Get(bodyKey), imageName, Loc::Get(titleKey));
}

TutorialStep Introduction() {
    return {.pages = {Page("tut.p1.welcome", "tut_board_start", "tut.p1.welcome_title"),
                      Page("tut.p1.board", "tut_board_empty", "tut.p1.board_title"),
                      Page("tut.p1.win", "tut_board_battle", "tut.p1.win_title"),
                      Page("tut.p1.hand", "tut_hand_cards", "tut.p1.hand_title"),
                      Page("tut.p1.mana", "tut_mana_bar", "tut.p1.mana_title")},
            .trigger = TutorialTrigger::Manual,
            .delayBefore = 0.5f,
            .waitForMyTurn = false};
}

// `TurnEnded` completes this step, so `EndTurn` has to stay among the allowed actions for the
// mission to be achievable.
TutorialStep Summoning() {
    return {.pages = {Page("tut.p1.summon_title", "tut_summon_result", "tut.p1.summon"),
                      Page("tut.p1.summon_tip1", "tut_summon_detail", "tut.p1.summon"),
                      Page("tut.p1.summon_tip2", "tut_board_start", "tut.p1.summon"),
                      Page("tut.p1.end_turn_title", "tut_summon_end", "tut.p1.summon")},
            .missionText = Loc::Get("tut.p1.mission"),
            .trigger = TutorialTrigger::TurnEnded,
            .allowedActions = TutorialAction::PlayCard | TutorialAction::EndTurn | TutorialAction::SelectCard,
            .highlightTarget = HighlightTarget::HandArea,
            .blockSpells = true,
            .waitForMyTurn = false};
}

TutorialStep TheEnemy() {
    return {.pages = {Page("tut.p2.enemy", "tut_enemy_appear", "tut.p2.enemy_title"),
                      Page("tut.p2.info", "tut_enemy_select", "tut.p2.info_title")},
            .trigger = TutorialTrigger::Manual,
            .highlightTarget = HighlightTarget::EnemyUnit,
            .delayBefore = 0.5f};
}

TutorialStep Attacking() {
    return {.pages = {Page("tut.p2.attack", "tut_attack_mode", "tut.p2.attack_title"),
                      Page("tut.p2.execute", "tut_attack_mode", "tut.p2.execute_title"),
                      Page("tut.p2.counter", "tut_attack", "tut.p2.counter_title"),
                      Page("tut.p2.tip", "tut_attack_counter", "tut.p2.tip_title")},
            .missionText = Loc::Get("tut.p2.mission"),
            .trigger = TutorialTrigger::AttackExecuted,
            .allowedActions = TutorialAction::All,
            .highlightTarget = HighlightTarget::MyUnit};
}

// Without a mission and with a `Manual` trigger this step is reading only: `IsActionStep` is
// false, and `allowedActions` stays at its default `None`.
TutorialStep Spells() {
    return {.pages = {Page("tut.p3.spell", "tut_spell_use", "tut.p3.spell_title"),
                      Page("tut.p3.spell_use", "tut_spell_use", "tut.p3.spell_use_title")},
            .trigger = TutorialTrigger::Manual,
            .waitForMyTurn = false};
}

// The last page has a `tut.p5` key although this is the sixth step: the number in a key is not the
// step's index.
TutorialStep TheBase() {
    return {.pages = {Page("tut.p4.base", "tut_base_arrow", "tut.p4.base_title"),
                      Page("tut.p4.base_how", "tut_base_arrow_touch", "tut.p4.base_how_title"),
                      Page("tut.p4.base_counter", "tut_base_arrow_counter", "tut.p4.base_counter_title"),
                      Page("tut.p5.go", "tut_victory", "tut.p5.go_title")},
            .trigger = TutorialTrigger::Manual,
            .waitForMyTurn = false};
}

} // namespace

std::vector<TutorialStep> BuildSteps() {
    return {Introduction(), Summoning(), TheEnemy(), Attacking(), Spells(), TheBase()};
}

} // namespace tessivar
