/*
 * Loads one user's personal and global mail into a single list, newest first, and claims the
 * rewards in it. Global mail is shared by all players, so whether this player claimed one is kept
 * in marker documents under the profile. A claim is checked against the list, committed on the
 * server together with the player's records, and then shown in the list. Since the user can change
 * during any wait, `Clear` raises `generation` to make a running refresh drop its results, and
 * claims hold copies instead of references into the list.
 */
#include "backend/mail/MailManager.h"

#include "backend/account/AuthManager.h"
#include "backend/account/BackendManager.h"
#include "backend/economy/RewardService.h"
#include "backend/player/UserDataManager.h"
#include "backend/records/PlayerDocuments.h"
#include "platform/cloud/client/DocumentClient.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

CollectionPath PersonalMailPath(std::string_view userId) {
    return ProfilePath(userId).Collection("mail");
}

CollectionPath ClaimMarkersPath(std::string_view userId) {
    return ProfilePath(userId).Collection("claimedGlobalMail");
}

Query CurrentMail(std::string_view userId, bool isGlobal) {
    Query query(isGlobal ? Collection("globalMail") : PersonalMailPath(userId));
    if (isGlobal) query.WhereEqual("active", true);
    // The limit holds for each query, so the merged list can reach twice that size before
    // `RefreshAsync` cuts it.
    return query.WhereGreater("expiresAt", Time::UtcNow())
        .OrderByDescending("createdAt")
        .Limit(MailManager::MAX_MAIL_DISPLAY);
}

Task<> WriteRead(std::string_view userId, std::string_view mailId) {
    return DefaultDatabase()->Update(PersonalMailPath(userId).Document(mailId), {{"read", true}});
}

// The marker takes the mail's own id, which is what `LoadClaimedGlobalIdsAsync` collects to match
// against the global mail.
WriteBatch ClaimWrite(std::string_view userId, const MailData& mail) {
    WriteBatch batch;
    if (mail.isGlobal)
        batch.Merge(ClaimMarkersPath(userId).Document(mail.id), {{"claimedAt", ServerTimestamp{}}});
    else
        batch.Update(PersonalMailPath(userId).Document(mail.id), {{"claimed", true}, {"read", true}});
    return batch;
}

// Asked again after a wait, when another player may be signed in or the records may be gone.
bool IsLoadedPlayer(const std::string& userId) {
    const auto* player = UserDataManager::Find();
    return player && player->IsLoaded() && player->UserId() == userId;
}

} // namespace

void MailManager::Start() {
    if (auto* auth = AuthManager::Find()) auth->OnSignedOut.Subscribe(*this, &MailManager::Clear);
}

Task<> MailManager::InitializeAsync(std::string newUserId) {
    // Only a switch between users clears the list. For the same user the old mail stays until the
    // refresh replaces it.
    if (!userId.empty() && userId != newUserId) Clear();
    userId = std::move(newUserId);
    log.Info("Initialized for user: {0}", userId);
    return RefreshAsync();
}

void MailManager::Clear() {
    // Outdates a refresh that is still waiting. Resetting `isLoading` below lets the next user's
    // refresh start without waiting for that one.
    ++generation;
    userId.clear();
    mailList.clear();
    isLoading = false;
    AnnounceList();
}

Task<> MailManager::RefreshAsync() {
    // A call during a running refresh returns at once and does not wait for its result.
    if (userId.empty() || isLoading || !DefaultDatabase()) co_return;
    isLoading = true;
    const int started = generation;

    const auto claimedIds = co_await LoadClaimedGlobalIdsAsync();
    // An outdated refresh leaves `isLoading` alone: `Clear` has reset it, and the next user's
    // refresh may have set it again.
    if (generation != started) co_return;
    auto personalLoad = LoadMailAsync(false);
    auto globalLoad = LoadMailAsync(true);
    const auto personal = co_await personalLoad;
    const auto global = co_await globalLoad;
    if (generation != started) co_return;

    mailList = personal;
    for (const MailData& mail : global)
        mailList.emplace_back(mail).claimed |= claimedIds.contains(mail.id);
    // Sorting before the cut makes the oldest mail drop out. Being stable, it keeps personal mail
    // ahead of global mail of the same time.
    std::ranges::stable_sort(mailList, std::greater(), &MailData::createdAt);
    if (std::ssize(mailList) > MAX_MAIL_DISPLAY) mailList.resize(MAX_MAIL_DISPLAY);
    log.Info("Loaded: {0} personal + {1} global = {2} total (claimed: {3})", personal.size(), global.size(),
             mailList.size(), claimedIds.size());
    isLoading = false;
    AnnounceList();
}

Task<std::set<std::string>> MailManager::LoadClaimedGlobalIdsAsync() {
    std::set<std::string> ids;
    // When the markers cannot be read, claimed global mail may be listed as open.
    // `ClaimOnServerAsync` looks up the marker again before it grants anything.
    try {
        const auto markers = co_await DefaultDatabase()->List(ClaimMarkersPath(userId));
        for (const auto& marker : markers)
            ids.insert(marker.Id());
    } catch (const std::exception& error) {
        log.Error("LoadClaimedGlobal failed: {0}", error.what());
    }
    co_return ids;
}

Task<std::vector<MailData>> MailManager::LoadMailAsync(bool isGlobal) {
    std::vector<MailData> mails;
    // One unreadable document ends the loop, but the mail read before it is kept.
    try {
        const auto documents = co_await DefaultDatabase()->Find(CurrentMail(userId, isGlobal));
        for (const auto& document : documents)
            mails.push_back(MailConverter::FromDocument(document, isGlobal).value());
    } catch (const std::exception& error) {
        log.Error("{0} failed: {1}", isGlobal ? "LoadGlobal" : "LoadPersonal", error.what());
    }
    co_return mails;
}

Task<> MailManager::MarkAsReadAsync(std::string mailId) {
    const auto mail = std::ranges::find(mailList, mailId, &MailData::id);
    if (mail == mailList.end() || mail->read) co_return;
    // Set before the wait, because a refresh may replace the list meanwhile and leave this
    // iterator invalid.
    mail->read = true;
    // The read state of a global mail stays in memory, as its document is not this player's own.
    if (!mail->isGlobal) {
        try {
            co_await WriteRead(userId, mailId);
        } catch (const std::exception& error) {
            log.Warning("MarkAsRead failed: {0}", error.what());
        }
    }
    OnUnreadCountChanged(UnclaimedCount());
}

Task<bool> MailManager::ClaimRewardAsync(std::string mailId) {
    if (const char* reason = ReasonToRefuse(mailId)) {
        log.Warning("Claim failed: {0} ({1})", reason, mailId);
        co_return false;
    }
    // A copy, since a pointer into the list may not survive the wait. The entry is looked up again
    // afterwards and may be gone.
    MailData mail = *FindMail(mailId);
    // Blocks a second claim of this mail during the wait, as `claimed` is set only once the server
    // has answered.
    claimsUnderWay.insert(mailId);
    const Marking marking = co_await ClaimOnServerAsync(mail);
    claimsUnderWay.erase(mailId);
    if (marking == Marking::Failed) co_return false;

    // A mail found to be claimed already is marked in the list too, but the answer is false and no
    // reward event is raised, so `ClaimAllAsync` does not count it.
    const bool claimedHere = marking == Marking::Marked;
    mail.claimed = true;
    mail.read |= claimedHere;
    if (const auto listed = std::ranges::find(mailList, mailId, &MailData::id); listed != mailList.end())
        *listed = mail;
    if (claimedHere) {
        log.Info("✅ Claimed: {0} (G:{1} D:{2} Gem:{3} Pack:{4})", mail.title, mail.gold, mail.dust, mail.gems,
                 mail.packs);
        OnRewardClaimed(mail);
    } else {
        log.Info("Already claimed on server: {0}", mailId);
    }
    AnnounceList();
    co_return claimedHere;
}

// Null means that the claim may go ahead. Unlike `CanClaim`, this lets a mail without rewards
// through, and claiming one just marks it.
const char* MailManager::ReasonToRefuse(const std::string& mailId) const {
    const MailData* mail = FindMail(mailId);
    if (!mail) return "mail not found";
    if (mail->claimed || claimsUnderWay.contains(mailId)) return "already claimed";
    if (mail->IsExpired()) return "expired";
    if (!IsLoadedPlayer(userId)) return "player data not loaded";
    return nullptr;
}

// The claim and its rewards are one commit with the player's records. When its answer is lost, the store
// reads the records back, so the outcome is known either way; a second claim is refused by the server.
Task<MailManager::Marking> MailManager::ClaimOnServerAsync(MailData mail) {
    // `userId` may be cleared or changed during the waits below.
    const std::string claimant = userId;
    if (mail.isGlobal) {
        try {
            const DocumentSnapshot marker =
                co_await DefaultDatabase()->Get(ClaimMarkersPath(claimant).Document(mail.id));
            if (marker.Exists()) co_return Marking::AlreadyClaimed;
        } catch (const std::exception& error) {
            log.Error("Claim failed: {0}", error.what());
            co_return Marking::Failed;
        }
        // The lookup was a wait, and the rewards must go to the player who asked for them.
        if (!IsLoadedPlayer(claimant)) co_return Marking::Failed;
    }
    auto& player = UserDataManager::Instance();
    const auto payee = player.ProfileHandle().lock();
    // The rewards go into the records before the sync, so that it can store them along with the
    // claim.
    const auto granted = RewardService::Apply(mail.GetRewardEntries(), "Mail:" + mail.id);
    auto claim = player.SyncAsync(ClaimWrite(claimant, mail), "claim mail " + mail.id);
    const SaveOutcome outcome = co_await claim;
    if (outcome == SaveOutcome::Stored) {
        if (mail.HasRewards())
            log.Info("Rewards granted via RewardService: G+{0} D+{1} Gem+{2} Pack+{3}", granted.gold,
                     granted.dust, granted.gems, granted.packs);
        co_return Marking::Marked;
    }
    // If another profile is loaded by now, there is nothing to take back from it.
    if (player.Profile() == payee.get()) RewardService::TakeBack(granted);
    if (outcome == SaveOutcome::Refused) co_return Marking::AlreadyClaimed;
    log.Error("Claim failed: the claim of {0} could not be stored", mail.id);
    co_return Marking::Failed;
}

Task<MailRewards> MailManager::ClaimAllAsync() {
    MailRewards total;
    std::vector<MailData> claimable;
    // Copies, because each claim waits and may change the list. They are claimed one after
    // another, and a failure does not stop the rest: of three mails with 100 gold each, one
    // failing leaves a total of 200.
    std::ranges::copy_if(mailList, std::back_inserter(claimable), &MailData::CanClaim);
    // With nothing to claim `OnBulkClaimCompleted` is not raised, whereas it is raised with zeros
    // when each claim failed.
    if (claimable.empty()) co_return total;

    log.Info("ClaimAll: {0}건 일괄 수령 시작", claimable.size());
    for (const MailData& mail : claimable) {
        const bool claimed = co_await ClaimRewardAsync(mail.id);
        if (!claimed) continue;
        AddTo(total.gold, mail.gold);
        AddTo(total.dust, mail.dust);
        AddTo(total.gems, mail.gems);
        AddTo(total.packs, mail.packs);
    }
    log.Info("✅ ClaimAll 완료: G:{0} D:{1} Gem:{2} Pack:{3}", total.gold, total.dust, total.gems,
             total.packs);
    OnBulkClaimCompleted(total);
    co_return total;
}

// The pointer leads into `mailList`, so it must not be kept across a wait or a change of the list.
const MailData* MailManager::FindMail(std::string_view mailId) const {
    const auto mail = std::ranges::find(mailList, mailId, &MailData::id);
    return mail == mailList.end() ? nullptr : &*mail;
}

int MailManager::UnclaimedCount() const {
    return static_cast<int>(std::ranges::count_if(mailList, &MailData::CanClaim));
}

// Counts mail without rewards too, which `UnclaimedCount` leaves out.
int MailManager::UnreadCount() const {
    return static_cast<int>(std::ranges::count_if(
        mailList, [](const MailData& mail) { return !mail.read && !mail.IsExpired(); }));
}

void MailManager::AnnounceList() {
    OnMailListUpdated();
    OnUnreadCountChanged(UnclaimedCount());
}

} // namespace tessivar
