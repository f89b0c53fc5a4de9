/*
 * Turns a pick or a step back into an event; only going back hides the panel here.
 */
#include "lobby/match/EnemySelectPanel.h"

#include "platform/runtime/Log.h"

namespace tessivar {

void EnemySelectPanel::HandleBack() {
    SetActive(false);
    OnBack();
}

void EnemySelectPanel::selectEnemy(const QString& element) {
    Log::Info("[EnemySelect] Selected: {0}", FromQt(element));
    OnEnemySelected(FromQt(element));
}

} // namespace tessivar
