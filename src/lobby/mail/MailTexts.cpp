/*
 * Turns a mail's type, age and expiry into translated text for the mailbox's rows and its detail
 * view.
 */
#include "lobby/mail/MailTexts.h"

#include "backend/mail/MailManager.h"
#include "content/text/Loc.h"

namespace tessivar {

std::string MailKindText(const MailData& mail) {
    // A type outside these four gets the default text, so no key is built from an unknown type.
    for (const std::string kind : {"system", "reward", "compensation", "event"})
        if (mail.type == kind) return Loc::Get("mail.type." + kind);
    return Loc::Get("mail.type.default");
}

std::string MailDatesText(const MailData& mail) {
    const auto created =
        mail.createdAt == UtcTime{} ? "" : Time::ToLocal(mail.createdAt).ToString("yyyy.MM.dd HH:mm");
    return created + "  ·  " +
           (mail.IsExpired() ? Loc::Get("mail.expired")
                             : Loc::Format("mail.expires_in", mail.DaysUntilExpiry()));
}

std::string MailRowDateMarkup(const MailData& mail) {
    using namespace std::chrono;
    // The order matters: an expiry warning takes precedence over the age, and each age limit
    // relies on the ones before it. Ages are rounded down, so 5 hours 50 minutes counts as 5 hours
    // and 3 days 20 hours as 3 days; from 30 days on the date is shown.
    if (mail.IsExpired()) return Loc::Get("mail.expired");
    if (ExpiresSoon(mail)) return Format("<color=#FF8844>D-{0}</color>", mail.DaysUntilExpiry());
    const auto age = Time::UtcNow() - mail.createdAt;
    if (age < 1h) return Loc::Get("mail.just_now");
    if (age < 24h) return Loc::Format("mail.hours_ago", floor<hours>(age).count());
    if (age < days(30)) return Loc::Format("mail.days_ago", floor<days>(age).count());
    return DateTime::FromUtc(mail.createdAt).ToString("MM/dd");
}

bool ExpiresSoon(const MailData& mail) {
    return !mail.IsExpired() && mail.DaysUntilExpiry() <= MailManager::EXPIRY_WARNING_DAYS;
}

} // namespace tessivar
