#pragma once

#include "backend/ServiceLog.h"
#include "backend/mail/MailData.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

#include <set>

namespace tessivar {

// What claiming several mails gave in all.
struct MailRewards {
    int gold = 0;
    int dust = 0;
    int gems = 0;
    int packs = 0;

    bool operator==(const MailRewards&) const = default;
};

// The player's mailbox: personal and global mail in one list. A claim and its rewards are stored in one
// commit, which the server accepts once, so a mail pays once over all devices. Only then does the profile in
// memory get the rewards; the mailbox outlives the lobby so that this step is never cut off.
class MailManager : public Component, public Singleton<MailManager> {
public:
    static constexpr int MAX_MAIL_DISPLAY = 50;
    // The lifetime that operators usually give a mail.
    static constexpr int DEFAULT_EXPIRY_DAYS = 30;
    static constexpr int EXPIRY_WARNING_DAYS = 3;

    // Opens that user's mailbox and refreshes it.
    Task<> InitializeAsync(std::string userId);
    // Does nothing before `InitializeAsync` or while another refresh runs.
    Task<> RefreshAsync();
    Task<> MarkAsReadAsync(std::string mailId);
    Task<bool> ClaimRewardAsync(std::string mailId);
    Task<MailRewards> ClaimAllAsync();
    // Also runs when the player signs out.
    void Clear();

    // Newest first. A refresh replaces the entries, so keep a mail's id and not its address.
    const std::vector<MailData>& MailList() const { return mailList; }
    const MailData* FindMail(std::string_view mailId) const;
    int UnclaimedCount() const;
    int UnreadCount() const;
    bool IsLoading() const { return isLoading; }

    Event<> OnMailListUpdated;
    // Carries `UnclaimedCount()`, which is what the badge shows.
    Event<int> OnUnreadCountChanged;
    Event<const MailData&> OnRewardClaimed;
    Event<const MailRewards&> OnBulkClaimCompleted;

    ServiceLog log{"[Mail] "};

private:
    enum class Marking { Marked, AlreadyClaimed, Failed };

    void Awake() override { ClaimInstance(this); }
    void Start() override;

    Task<std::set<std::string>> LoadClaimedGlobalIdsAsync();
    Task<std::vector<MailData>> LoadMailAsync(bool isGlobal);
    // Null when the mail may be claimed.
    const char* ReasonToRefuse(const std::string& mailId) const;
    Task<Marking> ClaimOnServerAsync(MailData mail);
    void AnnounceList();

    std::string userId; // Empty until initialised.
    std::vector<MailData> mailList;
    std::set<std::string> claimsUnderWay;
    bool isLoading = false;
    int generation = 0; // Grows when the mailbox is cleared, which drops a refresh under way.
};

} // namespace tessivar
