/*
 * Builds a slot for each icon of the table and keeps one of them marked. A tap moves the mark at
 * once, then saves, and OnChosen reports the result.
 */
#include "lobby/settings/ProfileIconGrid.h"

#include "backend/player/UserDataManager.h"
#include "content/profile/ProfileIconDatabaseSO.h"
#include "lobby/settings/ProfileIconSlot.h"
#include "platform/runtime/Task.h"

namespace tessivar {

void ProfileIconGrid::Show(const Template<ProfileIconSlot>& slotTemplate, const Widget& parent,
                           const Picture& shown) {
    // The list is emptied before the slots are destroyed, so it never holds a destroyed one.
    for (auto* slot : std::exchange(slots, {}))
        slot->Destroy();
    current = shown;
    const auto* icons = ProfileIconDatabaseSO::Instance();
    if (!icons) return;
    // An icon's id is its place in the table, starting at 0.
    for (int id = 0; id < icons->Count(); ++id) {
        auto* slot = slots.emplace_back(slotTemplate.Instantiate(parent));
        slot->Setup(id, icons->GetSprite(id), false, false);
        slot->OnClicked.Subscribe(*this, &ProfileIconGrid::ChooseAsync);
    }
    chosenIconId = UserDataManager::Instance().GetProfileIconId();
    MarkChosen();
}

void ProfileIconGrid::MarkChosen() {
    for (auto* slot : slots)
        slot->SetSelected(slot->IconId() == chosenIconId);
    // Needs no test for the table: Show calls this after finding it, and slots to tap exist only
    // then.
    current.SetSprite(ProfileIconDatabaseSO::Instance()->GetSprite(chosenIconId));
}

Task<> ProfileIconGrid::ChooseAsync(int iconId) {
    // Stores the new id and compares the old one in a single step; a tap on the icon already
    // chosen saves nothing.
    if (std::exchange(chosenIconId, iconId) == iconId) co_return;
    MarkChosen();
    const bool saved = co_await UserDataManager::Instance().SetProfileIconAsync(iconId);
    OnChosen(saved);
}

} // namespace tessivar
