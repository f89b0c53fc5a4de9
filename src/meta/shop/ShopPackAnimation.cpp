/*
 * Runs a pack from purchase to gathered cards as a state machine: Idle, Shaking, Spreading, then
 * Revealing and FlipAnimating in turn until no card is face down, then Complete and back to Idle.
 * The click handlers check `state`, so a step must set it before the matching input can work.
 * `show` owns the purchase wait and the card sequences, and releasing it stops the opening
 * wherever it stands. `faceDown` and `turnsUnderWay` together tell when the last card has finished
 * turning.
 */
#include "meta/shop/ShopPackAnimation.h"

#include <algorithm>
#include <numeric>

#include "backend/economy/PackPurchase.h"
#include "backend/player/UserDataManager.h"
#include "content/audio/AudioManager.h"
#include "content/text/Loc.h"
#include "meta/shop/PackSummary.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace tessivar {
namespace {

constexpr float StackTiltDegrees = 3;
constexpr float GatherSeconds = 0.25f;
constexpr float GatherStagger = 0.05f;

void PlayRevealSound(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common: return AudioManager::Play(SFXType::CardPlay);
    case Rarity::Rare: return AudioManager::Play(SFXType::CardDraw);
    case Rarity::Epic: return AudioManager::Play(SFXType::CardSpell);
    case Rarity::Legendary: return AudioManager::Play(SFXType::SpellHeal);
    }
}

void PopIn(const Button& button, float seconds) {
    button.SetActive(true);
    // The confirm and open-all buttons are switched off when pressed, so they must be made
    // tappable again for the next pack.
    button.SetInteractable(true);
    button.SetScale(0);
    Tween(button.Scale(), 1, seconds).SetEase(Ease::OutBack);
}

} // namespace

void ShopPackAnimation::Awake() {
    externalOpenButton.OnClick(*this, &ShopPackAnimation::Open);
    purchaseButton.OnClick(*this, &ShopPackAnimation::OnClickPurchase);
    openAllButton.OnClick(*this, &ShopPackAnimation::OnClickOpenAll);
    confirmButton.OnClick(*this, &ShopPackAnimation::OnClickConfirm);
    backButton.OnClick(*this, &ShopPackAnimation::OnClickBack);
    for (const auto& slot : cardSlots)
        slot->OnClicked.Subscribe(*this, &ShopPackAnimation::OnCardSlotClicked);
}

void ShopPackAnimation::OnEnable() {
    if (auto* player = UserDataManager::Find())
        player->OnProfileUpdated.Subscribe(WhileEnabled(), [this] { RefreshCurrencyUI(); });
    ResetToIdle();
}

void ShopPackAnimation::OnDisable() {
    KillCurrentSequence();
    SetState(ShopState::Idle);
}

void ShopPackAnimation::Open() {
    // A shop that is already enabled gets no OnEnable from SetActive, so the reset that OnEnable
    // does is made here.
    if (IsEnabled()) ResetToIdle();
    SetActive(true);
}

void ShopPackAnimation::Close() {
    SetActive(false);
    OnShopClosed();
}

void ShopPackAnimation::OnClickBack() {
    if (state != ShopState::Spreading && state != ShopState::FlipAnimating) Close();
}

QList<int> ShopPackAnimation::Odds() {
    QList<int> percentages;
    for (const float rate :
         {GachaSystem::CommonRate, GachaSystem::RareRate, GachaSystem::EpicRate, GachaSystem::LegendaryRate})
        percentages.append(qRound(rate * 100));
    return percentages;
}

void ShopPackAnimation::ResetToIdle() {
    // The order matters: the old sequences must stop before the cards are moved, and
    // RefreshCurrencyUI updates the purchase button only once the state is Idle and isPurchasing
    // is false.
    KillCurrentSequence();
    SetState(ShopState::Idle);
    MoveAllToStack();
    confirmButton.SetActive(false);
    openAllButton.SetActive(false);
    summaryText.SetActive(false);
    RefreshCurrencyUI();
}

void ShopPackAnimation::KillCurrentSequence() {
    // The dropped routine and turns can no longer clear isPurchasing or count turnsUnderWay down,
    // so both are reset by hand.
    show.Release();
    isPurchasing = false;
    turnsUnderWay = 0;
}

void ShopPackAnimation::MoveAllToStack() {
    const auto jitter = [](float most) { return Random::Shared().Range(-most, most); };
    for (int index = 0; index < SlotCount(); ++index) {
        const Widget card = Slot(index).Self();
        card.KillTweens();
        card.SetPosition(StackPoint() + Vec2{jitter(stackRandomOffset), jitter(stackRandomOffset)});
        card.SetRotation(jitter(StackTiltDegrees));
        card.SetScale(1);
        // A turn cut off midway leaves the card narrowed on this axis scale, even edge-on at 0.
        card.AxisScale().set({1, 1});
        Slot(index).Initialize(index);
    }
}

void ShopPackAnimation::RefreshCurrencyUI() {
    const int freePacks = GachaSystem::FreePackCount();
    goldText.SetText(std::to_string(GachaSystem::CurrentGold()));
    dustText.SetText(std::to_string(GachaSystem::CurrentDust()));
    freePackText.SetText(std::to_string(freePacks));
    freePackText.SetActive(freePacks > 0);
    // Profile updates can arrive during a purchase or an opening. The balances follow them, but
    // without this return the button could come back on while the purchase is still pending.
    if (state != ShopState::Idle || isPurchasing) return;

    const bool affordable = GachaSystem::CanOpenPack();
    SetPurchaseButtonState(affordable);
    purchaseButton.SetText(freePacks > 0 ? Loc::Format("shop.free_open", freePacks)
                                         : Format("{0}G", GachaSystem::PackPrice));
    const int lacking = GachaSystem::PackPrice - GachaSystem::CurrentGold();
    refusalText.SetText(affordable ? "" : Loc::Format("shop.not_enough_gold", lacking));
}

void ShopPackAnimation::SetPurchaseButtonState(bool purchasable) {
    purchaseButton.SetInteractable(purchasable);
    status.Info("PurchaseButton.interactable = {0} (state={1}, canOpen={2})", purchasable, state,
                GachaSystem::CanOpenPack());
}

void ShopPackAnimation::OnClickPurchase() {
    if (state != ShopState::Idle || isPurchasing) return;
    SetPurchaseButtonState(false);
    if (GachaSystem::CanOpenPack())
        show.StartRoutine(PurchaseCo());
    else
        status.Info("개봉 불가: 무료팩도 골드도 없음");
}

Routine ShopPackAnimation::PurchaseCo() {
    isPurchasing = true;
    auto purchase = PurchasePackAsync(UserDataManager::Instance());
    const std::optional<PackResult> pack = co_await purchase;
    isPurchasing = false;
    // On success DealPack has left Idle, so the refresh below skips the purchase button; on
    // failure the state is still Idle and the button is offered again if a pack can be had. The
    // refusal is written last because the refresh writes the same label.
    if (pack) DealPack(*pack);
    RefreshCurrencyUI();
    refusalText.SetText(pack ? "" : Loc::Get("shop.purchase_failed"));
}

void ShopPackAnimation::DealPack(PackResult pack) {
    currentPack = std::move(pack);
    if (currentPack.goldSpent > 0)
        status.Info("골드 차감: -{0}", currentPack.goldSpent);
    else
        status.Info("무료팩 사용 (남은: {0})", GachaSystem::FreePackCount());
    status.Info("팩 결과: 신규={0}, 중복={1}", currentPack.NewCardCount(), currentPack.DuplicateCount());
    // With 5 slots and 4 cards, slots 0 to 3 are listed, and the fifth spreads with them but does
    // not become tappable. Cards beyond the slots are not dealt, though currentPack keeps them.
    faceDown.resize(
        static_cast<std::size_t>(std::min(SlotCount(), static_cast<int>(currentPack.cards.size()))));
    std::iota(faceDown.begin(), faceDown.end(), 0);
    for (const int index : faceDown)
        Slot(index).SetCardResult(currentPack.cards[static_cast<std::size_t>(index)]);
    SetState(ShopState::Shaking);
    AudioManager::Play(SFXType::CardPlay);
    PlayShakeAndSpread();
    OnPackPurchased(currentPack);
}

void ShopPackAnimation::PlayShakeAndSpread() {
    const Sequence sequence(show);
    sequence.InsertCallback(shakeDuration, [this] {
        SetState(ShopState::Spreading);
        AudioManager::Play(SFXType::CardDraw);
    });
    const auto rowPoints = CalculateSpreadPositions();
    // With the default settings and five slots, the last card leaves at 0.5 + 4 * 0.08 = 0.82 s,
    // lands at 1.22 s, and taps open at 1.32 s. `start` lives outside the loop so that the final
    // callback can follow the last card.
    float start = shakeDuration;
    for (int index = 0; index < SlotCount(); ++index) {
        const Widget card = Slot(index).Self();
        const Vec2 rowPoint = rowPoints[static_cast<std::size_t>(index)];
        start = shakeDuration + spreadStagger * static_cast<float>(index);
        sequence.Insert(
            0, Tween::Shake(card.Position(), {shakeStrength, shakeStrength}, shakeDuration, shakeVibrato));
        sequence.Insert(start, Tween(card.Position(), rowPoint, spreadDuration).SetEase(Ease::OutBack));
        sequence.Insert(start, Tween(card.Rotation(), 0, spreadDuration / 2));
        sequence.Insert(start + spreadDuration / 2, Tween::Punch(card.Scale(), 0.08f, 0.2f, 2, 1));
    }
    sequence.InsertCallback(start + spreadDuration + 0.1f, [this] { AwaitTaps(); });
}

void ShopPackAnimation::AwaitTaps() {
    SetState(ShopState::Revealing);
    for (const int index : faceDown)
        Slot(index).SetInteractable(true);
    PopIn(openAllButton, 0.25f);
    status.Info("카드 펼치기 완료 → 클릭하여 뒤집기");
}

void ShopPackAnimation::OnCardSlotClicked(int index) {
    if (state == ShopState::Revealing) FlipCard(index);
}

void ShopPackAnimation::OnClickOpenAll() {
    if (state != ShopState::Revealing) return;
    // The state returns to Revealing between turns, so the check above would not by itself keep a
    // second press from starting a second routine.
    openAllButton.SetInteractable(false);
    show.StartRoutine(OpenAllCo());
}

// The rarest card comes last.
Routine ShopPackAnimation::OpenAllCo() {
    while (!faceDown.empty()) {
        // Ties go to the lowest slot: Common, Epic, Common, Rare, Legendary turn as slots 0, 2, 3,
        // 1, 4. The list is read afresh each time because a card may be tapped in the gap between
        // two turns.
        FlipCard(
            std::ranges::min(faceDown, {}, [this](int index) { return Slot(index).CardResult().rarity; }));
        co_await Seconds(flipDuration + openAllInterval);
    }
}

void ShopPackAnimation::FlipCard(int index) {
    // A slot already turned, or one without a card, is not in the list and is left alone.
    if (std::erase(faceDown, index) == 0) return;
    SetState(ShopState::FlipAnimating);
    ++turnsUnderWay;
    GachaCardSlot& slot = Slot(index);
    slot.SetInteractable(false);
    const auto axes = slot.Self().AxisScale();
    Sequence(show)
        .Append(Tween(axes, {0, 1}, flipDuration / 2).SetEase(Ease::InQuad))
        .AppendCallback([&slot] {
            slot.ShowFront();
            PlayRevealSound(slot.CardResult().rarity);
        })
        .Append(Tween(axes, {1, 1}, flipDuration / 2).SetEase(Ease::OutBack))
        .AppendCallback([this, &slot] { FinishFlip(slot); });
}

void ShopPackAnimation::FinishFlip(GachaCardSlot& slot) {
    slot.PlayEpicEffect();
    slot.PlayLegendaryEffect();
    // Two turns overlap when a tap in the pause of OpenAllCo is followed by its next card. The
    // first to finish must not reopen tapping or complete the pack, so only the last one goes on.
    if (--turnsUnderWay > 0) return;
    SetState(ShopState::Revealing);
    CheckAllRevealed();
}

void ShopPackAnimation::CheckAllRevealed() {
    if (!faceDown.empty()) return;
    SetState(ShopState::Complete);
    openAllButton.SetActive(false);
    summaryText.SetText(BuildSummaryText(currentPack));
    summaryText.SetActive(true);
    summaryText.SetAlpha(0);
    Tween(summaryText.Alpha(), 1, 0.3f);
    PopIn(confirmButton, 0.3f);
    RefreshCurrencyUI();
    // RefreshCurrencyUI stops short of the button outside Idle, so the button is set here
    // directly.
    SetPurchaseButtonState(GachaSystem::CanOpenPack());
    status.Info("모든 카드 공개 완료!");
}

void ShopPackAnimation::OnClickConfirm() {
    if (state != ShopState::Complete) return;
    // The state stays Complete until the gathering ends, so the disabled button is what keeps a
    // second press from starting another sequence.
    confirmButton.SetInteractable(false);
    const Sequence sequence(show);
    for (int index = 0; index < SlotCount(); ++index) {
        GachaCardSlot& slot = Slot(index);
        // Gathers from right to left: of five cards, slot 4 starts at once and slot 0 after 0.2 s.
        const float start = static_cast<float>(SlotCount() - 1 - index) * GatherStagger;
        sequence.Insert(start,
                        Tween(slot.Self().Position(), StackPoint(), GatherSeconds).SetEase(Ease::InBack));
        sequence.Insert(start, Tween(slot.Self().Scale(), 1, GatherSeconds));
        sequence.InsertCallback(start + 0.1f, [&slot] { slot.ShowBack(); });
    }
    sequence.OnComplete(show, [this] { ResetToIdle(); });
}

void ShopPackAnimation::SetState(ShopState next) {
    // The one place that assigns `state` after construction, which keeps `opening` in step with
    // it.
    state = next;
    SetOpening(next != ShopState::Idle);
}

std::vector<Vec2> ShopPackAnimation::CalculateSpreadPositions() const {
    std::vector<Vec2> points;
    for (int index = 0; index < SlotCount(); ++index)
        points.push_back({spreadStartX + spreadSpacing * static_cast<float>(index), spreadY});
    return points;
}

Vec2 ShopPackAnimation::StackPoint() const {
    return {static_cast<float>(stackPosition.x()), static_cast<float>(stackPosition.y())};
}

} // namespace tessivar
