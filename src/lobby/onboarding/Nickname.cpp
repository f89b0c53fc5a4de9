/*
 * Makes, measures and checks nicknames, and asks the backend's cloud functions whether a name is
 * free or registers it. Both requests go through AskAsync, which calls the function named in a
 * Question and has ReadNicknameAnswer turn the loosely typed answer into a verdict. An answer that
 * is no map gives no verdict, while a missing backend or an unreadable truth value throws. Only an
 * accepted registration touches the player's profile.
 */
#include "lobby/onboarding/Nickname.h"

#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "platform/cloud/client/CloudClient.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Text.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

// The word list is a single localized text with commas between the words, so the words follow the
// language in use.
std::string RandomWordOf(std::string_view listKey) {
    const auto list = Loc::Get(listKey);
    const auto words = Split(list, ',');
    return std::string(Random::Shared().Pick(words));
}

// The kind of an answer, for the log: empty for none.
std::string_view KindOf(const Value& value) {
    if (value.As<ValueMap>()) return "Map";
    if (value.As<ValueArray>()) return "Array";
    if (value.As<std::string>()) return "String";
    if (value.As<bool>()) return "Boolean";
    if (value.AsNumber()) return "Number";
    return value.IsNull() ? "" : "Timestamp";
}

struct Question {
    const char* function;
    const char* verdictKey;
    const char* asker; // The tag of the screen's log lines.
    bool logsAnswer = false;
};

// Accepts the forms in which an answer may carry a yes or no: null is false, 0 is false and 2 is
// true, "TRUE" is true. Anything else, such as "yes" or a map, throws and does not pass for a
// refusal.
bool TruthOf(const Value& value) {
    if (value.IsNull()) return false;
    if (const auto* truth = value.As<bool>()) return *truth;
    if (const auto number = value.AsNumber()) return *number != 0;
    if (const auto* word = value.As<std::string>()) {
        if (ToLower(*word) == "true") return true;
        if (ToLower(*word) == "false") return false;
    }
    throw std::runtime_error("Not a truth value: " + ToJson(value));
}

std::string TextFormOf(const Value& value) {
    if (value.IsNull()) return "";
    if (const auto* text = value.As<std::string>()) return *text;
    return ToJson(value);
}

std::optional<ValueMap> MapOf(const Value& answer, bool fromOnboarding) {
    if (answer.IsNull()) return std::nullopt;
    if (const auto* map = answer.As<ValueMap>()) return *map;
    // Only onboarding also accepts a map sent as JSON text. Text that does not parse falls through
    // to the warning below, like any other unexpected kind.
    if (const auto* text = answer.As<std::string>(); fromOnboarding && text && text->starts_with('{')) {
        try {
            if (auto parsed = ValueFromJson(*text); const auto* map = parsed.As<ValueMap>()) return *map;
        } catch (const std::exception&) {
        }
    }
    if (fromOnboarding)
        Log::Warning("[NicknameSetupPanel] Unexpected CF result type: {0}, value: {1}", KindOf(answer),
                     ToJson(answer));
    else
        Log::Warning("[SettingsPanel] Unexpected CF result type: {0}", KindOf(answer));
    return std::nullopt;
}

Task<std::optional<NicknameVerdict>> AskAsync(const Owner&, Question question, ValueMap arguments) {
    auto* cloud = CloudClient::Find();
    if (!cloud) throw std::runtime_error("There is no backend.");
    const Value result = co_await cloud->Functions().Call(question.function, std::move(arguments));
    if (question.logsAnswer)
        Log::Info("{0} {1} result type: {2}, value: {3}", question.asker, question.function, KindOf(result),
                  ToJson(result));
    // Compared as a string_view, so the text of the tag counts and not the address of the literal.
    // Changing the tag in a Question therefore also changes how its answer is read.
    co_return ReadNicknameAnswer(result, question.verdictKey,
                                 question.asker == std::string_view("[NicknameSetupPanel]"));
}

} // namespace

std::optional<NicknameVerdict> ReadNicknameAnswer(const Value& answer, std::string_view verdictKey,
                                                  bool fromOnboarding) {
    const auto map = MapOf(answer, fromOnboarding);
    if (!map) return std::nullopt;
    // A missing key reads as null, which makes the verdict false and the reason empty.
    const auto at = [&](std::string_view key) {
        const auto found = map->find(std::string(key));
        return found == map->end() ? Value() : found->second;
    };
    const auto reason = TextFormOf(at("error"));
    // The backend's error serves both as the key and as the fallback, so one without a translation
    // is shown as it came.
    return NicknameVerdict{TruthOf(at(verdictKey)), Loc::GetOr(reason, reason)};
}

int NicknameLength(std::string_view name) {
    // Counts UTF-16 units, not bytes or visible characters: a Hangul syllable counts 1 though it
    // takes 3 bytes in UTF-8, and most emoji count 2.
    return static_cast<int>(ToQt(name).size());
}

bool HasOnlyNicknameCharacters(std::string_view name) {
    // An empty name passes, so a caller that needs one must check for that separately.
    return name.empty() || ValidPattern.match(ToQt(name)).hasMatch();
}

std::string RandomNickname(int maxLength) {
    auto words = RandomWordOf("nick.adjectives");
    words += RandomWordOf("nick.nouns");
    const auto numbered = words + std::to_string(Random::Shared().Range(0, 100));
    // The number is dropped before any letter is. With a limit of 8, words of 7 units and the
    // number 42 make 9, so the 7 units stay without it; words of 10 are cut to 8.
    return NicknameLength(numbered) <= maxLength ? numbered : FromQt(ToQt(words).left(maxLength));
}

Task<std::optional<NicknameVerdict>> CheckNicknameAsync(const Owner& owner, std::string name) {
    const Question question{"checkNickname", "available", "[NicknameSetupPanel]", true};
    return AskAsync(owner, question, {{"nickname", std::move(name)}});
}

Task<std::optional<NicknameVerdict>> RegisterNicknameAsync(UserDataManager& player, std::string name,
                                                           bool isChange) {
    // Held weakly across the wait. If the profile is gone by the time the answer comes, lock gives
    // null and nothing is written, but the verdict is still returned.
    const auto handle = player.ProfileHandle();
    const ValueMap arguments{{"nickname", name}, {"isChange", isChange}};
    const Question question{"registerNickname", "success",
                            isChange ? "[SettingsPanel]" : "[NicknameSetupPanel]"};
    const auto verdict = co_await AskAsync(player, question, arguments);
    if (const auto profile = handle.lock(); profile && verdict && verdict->accepted) {
        profile->displayName = name;
        // A first registration leaves the time of the last change untouched.
        if (isChange) profile->nicknameChangedAt = Time::UtcNow();
        player.OnProfileUpdated(*profile);
    }
    co_return verdict;
}

} // namespace tessivar
