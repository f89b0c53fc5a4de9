#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QRegularExpression>

#include "platform/runtime/Task.h"

namespace tessivar {

class UserDataManager;
class Value;

// In UTF-16 units, as a text field counts.
int NicknameLength(std::string_view name);
// One or more characters, each a Hangul syllable, an ASCII letter or a digit; shared by every panel that
// takes a name. Anchored at both ends, so that a trailing line break does not pass.
inline const QRegularExpression ValidPattern{
    QRegularExpression::anchoredPattern(QStringLiteral("[\\x{AC00}-\\x{D7A3}a-zA-Z0-9]+"))};

// Whether `ValidPattern` takes the whole name; an empty one has no wrong character.
bool HasOnlyNicknameCharacters(std::string_view name);
// An adjective, a noun and a number in the current language, shortened to fit.
std::string RandomNickname(int maxLength);

// What the backend said about a name.
struct NicknameVerdict {
    bool accepted = false;
    // For the player; empty when no reason was given.
    std::string reason;
};

// Nothing for an answer that is not a map. The onboarding also takes a map written as JSON text. A truth
// value may be a number or the word, in any case; another form throws, and so fails the call.
std::optional<NicknameVerdict> ReadNicknameAnswer(const Value& answer, std::string_view verdictKey,
                                                  bool fromOnboarding);

// Both give nothing for an answer that cannot be read, and throw when the call fails.
Task<std::optional<NicknameVerdict>> CheckNicknameAsync(const Owner& owner, std::string name);
// On success the profile in memory takes the name, and for a change the time of it. The call belongs to
// `player`: were it cut off with a screen, the next save would write the old name over the new one.
Task<std::optional<NicknameVerdict>> RegisterNicknameAsync(UserDataManager& player, std::string name,
                                                           bool isChange);

} // namespace tessivar
