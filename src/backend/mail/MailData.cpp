/*
 * Turns a cloud document into a `MailData` and lists its attachments as reward entries. Plain
 * fields go through the `RecordKeys` mapping, while the amounts come from the nested rewards map
 * by way of the `Attachments` table, which also serves `GetRewardEntries`. The id and the global
 * flag are not read from fields: the converter sets them itself.
 */
#include "backend/mail/MailData.h"

#include "backend/records/FieldMapping.h"
#include "platform/cloud/model/DocumentSnapshot.h"

namespace tessivar {

template <>
struct RecordKeys<MailData> {
    static void Visit(auto& mail, auto field) {
        field("type", mail.type);
        field("title", mail.title);
        field("body", mail.body);
        field("read", mail.read);
        field("claimed", mail.claimed);
        field("createdAt", mail.createdAt);
        field("expiresAt", mail.expiresAt);
    }
};

namespace {

struct Attachment {
    const char* key;
    RewardType type;
    int MailData::*amount;
};

constexpr Attachment Attachments[] = {
    {"gold", RewardType::Gold, &MailData::gold},
    {"dust", RewardType::Dust, &MailData::dust},
    {"gems", RewardType::Gems, &MailData::gems},
    {"packs", RewardType::Pack, &MailData::packs},
};

// A number without its fraction; 0 for anything else.
int GetInt(const Value& value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(value.AsNumber().value_or(0), Limits::min(), Limits::max()));
}

} // namespace

int MailData::DaysUntilExpiry() const {
    // The division rounds down, so without this check a mail one hour past its expiry would give
    // -1. With 36 hours left the answer is 1.
    if (IsExpired()) return 0;
    return static_cast<int>(std::chrono::floor<std::chrono::days>(expiresAt - Time::UtcNow()).count());
}

std::vector<RewardEntry> MailData::GetRewardEntries() const {
    std::vector<RewardEntry> entries;
    for (const auto& attachment : Attachments)
        if (const int amount = this->*attachment.amount; amount > 0)
            entries.push_back({attachment.type, amount});
    return entries;
}

std::optional<MailData> MailConverter::FromDocument(const DocumentSnapshot& document, bool isGlobal) {
    if (!document.Exists()) return std::nullopt;
    auto mail = ReadRecord<MailData>(document.fields);
    mail.id = document.Id();
    mail.isGlobal = isGlobal;

    const Value& rewards = document["rewards"];
    // A null value passes, and anything else that is not a map throws. An amount of the wrong kind
    // inside the map only reads as 0.
    if (!rewards.IsNull() && !rewards.As<ValueMap>()) mapping::ThrowUnreadable("rewards");
    for (const auto& attachment : Attachments)
        mail.*attachment.amount = GetInt(rewards[attachment.key]);
    return mail;
}

} // namespace tessivar
