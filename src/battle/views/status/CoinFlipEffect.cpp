/*
 * Builds a toss as one sequence: the throw, the landing sound, two shrinking bounces, then the
 * result, a hold and a fade. PlayCoinFlip shows the component and resets the coin before it
 * builds, and the sequence's completion hides everything again and raises OnFlipComplete. The
 * caller decides the result; chance only picks the face shown before the throw.
 */
#include "battle/views/status/CoinFlipEffect.h"

#include "content/audio/AudioManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace tessivar {
namespace {

constexpr float StartHeight = -2;
constexpr float PeakHeight = 2;

} // namespace

void CoinFlipEffect::Awake() {
    Stop();
    if (testOnStart) PlayCoinFlip(testIsFirst);
}

void CoinFlipEffect::PlayCoinFlip(bool isFirstPlayer) {
    if (IsPlaying()) return Log::Warning("[CoinFlipEffect] Already playing!");
    if (isVisible()) Log::Info("[CoinFlipEffect] Starting immediately (already active)");
    // Here the event is raised before PlayCoinFlip returns, so a listener has to be attached
    // before the call.
    if (!Activate()) return OnFlipComplete();
    Log::Info("[CoinFlipEffect] CoinFlipSequence started: isFirstPlayer={0}", isFirstPlayer);

    coinTransform.SetActive(true);
    coinTransform.SetPosition({0, StartHeight * unitLength});
    coinTransform.SetAlpha(1);
    resultLabel.SetAlpha(0);
    SetShowsFirst(Random::Shared().Value() > 0.5f);
    AudioManager::Instance().PlaySFXClip(FromQt(coinFlipSound));

    flipSequence = Sequence(*this);
    // This has to come first, because it places the spin and the face changes at times counted
    // from the start of the sequence.
    AppendThrow(isFirstPlayer);
    flipSequence.AppendCallback([this] { AudioManager::Instance().PlaySFXClip(FromQt(coinLandSound)); });
    AppendBounce(bounceHeight, bounceTime);
    AppendBounce(bounceHeight * 0.3f, bounceTime * 0.5f);
    AppendResult();
    flipSequence.OnComplete(*this, [this] {
        Log::Info("[CoinFlipEffect] Animation complete");
        // Hidden before the event goes out, so listeners find the toss already over.
        Stop();
        Log::Info("[CoinFlipEffect] Root object deactivated");
        OnFlipComplete();
    });
}

bool CoinFlipEffect::Activate() {
    // One inactive ancestor is enough to keep the coin invisible, so the whole chain is switched
    // on. Stop later hides only this component and leaves the ancestors active.
    for (auto above = Self().Parent(); above; above = above.Parent()) {
        if (above.IsActiveSelf()) continue;
        Log::Warning("[CoinFlipEffect] Parent '{0}' was inactive, activating it", above.Name());
        above.SetActive(true);
    }
    SetActive(true);
    if (!isVisible())
        Log::Error("[CoinFlipEffect] Cannot activate! Parent might be inactive. activeSelf={0}, "
                   "activeInHierarchy={1}",
                   IsActiveSelf(), false);
    return isVisible();
}

Tween CoinFlipEffect::MoveTo(float height, float seconds, Ease ease) const {
    return Tween(coinTransform.Position(), {0, height * unitLength}, seconds).SetEase(ease);
}

void CoinFlipEffect::AppendThrow(bool isFirstPlayer) {
    const float airTime = riseTime + fallTime;
    const auto spin = [this](float t) {
        // The height shrinks to 0 and grows back twice in each flip. A whole flipCount ends on the
        // cosine of a full turn, so the coin lands at full height.
        coinTransform.AxisScale().set({1, std::abs(std::cos(t * 2 * Pi * static_cast<float>(flipCount)))});
    };
    flipSequence.Append(MoveTo(PeakHeight, riseTime, Ease::OutQuad))
        .Append(MoveTo(0, fallTime, Ease::InQuad))
        .Insert(0, Tween::Over(*this, airTime, spin).SetEase(Ease::Linear));

    const int halfTurns = 2 * flipCount;
    for (int turn = 0; turn < halfTurns; ++turn) {
        // The faces alternate, but the last half turn takes the decided result. With 5 flips in 1
        // s there are 10 changes, from 0 s to 0.9 s: turn 0 shows the second face, turn 1 the
        // first, and turn 9 the result.
        const bool first = turn == halfTurns - 1 ? isFirstPlayer : turn % 2 == 1;
        flipSequence.InsertCallback(airTime * static_cast<float>(turn) / static_cast<float>(halfTurns),
                                    [this, first] { SetShowsFirst(first); });
    }
}

void CoinFlipEffect::AppendBounce(float height, float seconds) {
    // The time is for each way, so the default bounces take 0.3 s and then 0.15 s.
    flipSequence.Append(MoveTo(height, seconds, Ease::OutQuad)).Append(MoveTo(0, seconds, Ease::InQuad));
}

void CoinFlipEffect::AppendResult() {
    if (resultLabel)
        flipSequence.Append(Tween(resultLabel.Alpha(), 1, 0.2f))
            .Join(Tween::Punch(resultLabel.Scale(), 0.2f, 0.3f, 2));
    flipSequence.AppendInterval(resultHoldTime).Append(Tween(coinTransform.Alpha(), 0, fadeOutTime));
    // Joined to the coin's fade, so that both vanish together.
    if (resultLabel) flipSequence.Join(Tween(resultLabel.Alpha(), 0, fadeOutTime));
}

void CoinFlipEffect::Stop() {
    flipSequence.Kill();
    coinTransform.SetActive(false);
    resultLabel.SetAlpha(0);
    SetActive(false);
}

} // namespace tessivar
