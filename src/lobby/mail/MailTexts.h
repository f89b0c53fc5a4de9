#pragma once

#include <string>

namespace tessivar {

struct MailData;

std::string MailKindText(const MailData& mail);
// When it came, in local time, and how long it lasts.
std::string MailDatesText(const MailData& mail);
// A row's short date, as markup: the days left when they are few, and otherwise its age.
std::string MailRowDateMarkup(const MailData& mail);
bool ExpiresSoon(const MailData& mail);

} // namespace tessivar
