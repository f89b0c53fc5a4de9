/*
 * Builds the game with a pilot to work it, and turns what it logs or shows amiss into an
 * exception. Faults from the log, from missing texts and from keys on the screen gather in one
 * list, which is thrown after a pilot's step or as the game ends. The pilot works on the game's
 * runtime, so it is made after the game and dropped before it.
 */
#include "drive/Drive.h"

#include <thread>

#include <QQuickItem>
#include <QQuickWindow>

#include "content/text/LocaleManager.h"
#include "support/ui/Visibility.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Dotted lower case, as "lobby.match.found", beginning with a word without digits.
bool LooksLikeKey(std::string_view text) {
    const auto dot = text.find('.');
    if (dot == 0 || dot == text.npos || text.ends_with('.') || text.find("..") != text.npos) return false;
    return std::ranges::all_of(text, [](char c) { return IsKeyCharacter(c) || c == '.'; }) &&
           std::ranges::none_of(text.substr(0, dot), [](char c) { return c >= '0' && c <= '9'; });
}

bool HasFeature(const LocaleTable& table, std::string_view key) {
    // The prefix keeps its dot, so that "lobby." does not match "lobbyist.name". In the table's
    // order the first key not below the prefix has it if any key does.
    const std::string feature(key.substr(0, key.find('.') + 1));
    const auto next = table.lower_bound(feature);
    return next != table.end() && next->first.starts_with(feature);
}

} // namespace

Drive::Drive(LaunchOptions launch, QSize size, VirtualScreen::Kind kind)
    : options(std::move(launch)), screen(size, kind) {
    Start();
}

void Drive::Restart() {
    // Read while the old game still exists, so that the new one can go on from this time.
    const auto now = game->runtime.clock.UtcNow();
    Finish();
    options.scene.clear();
    if (options.seed) ++*options.seed;
    Start();
    if (options.serverUrl.empty()) game->runtime.clock.SetUtc(now);
}

void Drive::Finish() {
    pilot.reset();
    game.reset();
    ThrowIfFaulty();
}

void Drive::ThrowIfFaulty() {
    if (const auto* texts = game ? LocaleManager::Find() : nullptr)
        for (const auto& key : texts->MissingKeys())
            faults.push_back("the text " + key + " is missing");

    // The list is emptied before the throw, so a fault is reported once; those behind the first
    // unexpected one go with it.
    for (const auto& fault : std::exchange(faults, {}))
        if (std::ranges::none_of(allowed, [&](const auto& text) { return fault.find(text) != fault.npos; }))
            throw PilotError(fault);
}

void Drive::CheckShownTexts() {
    const auto* texts = game ? LocaleManager::Find() : nullptr;
    if (!texts) return;
    const auto& table = texts->Texts(texts->CurrentLanguage());
    for (auto* item : ShownItems(*screen.Window().contentItem())) {
        const std::string text = FromQt(item->property("text").toString());
        // The second test catches a key that the table lacks, as long as another key shares its
        // first word.
        if (LooksLikeKey(text) && (table.contains(text) || HasFeature(table, text)))
            faults.push_back(Describe(*item) + " shows the key " + text);
    }
}

void Drive::Start() {
    game = std::make_unique<Game>(screen.Window(), options);
    auto& runtime = game->runtime;
    if (options.serverUrl.empty()) runtime.clock.SetUtc(runtime.clock.UtcNow());
    runtime.log.OnLine.Subscribe(listening,
                                 [this](LogLevel level, const std::string& line) { Note(level, line); });

    pilot = std::make_unique<Pilot>(screen, runtime);
    pilot->afterStep = [this] {
        if (drawInterval > 0 && game->runtime.clock.Frame() % drawInterval == 0) screen.Draw();
        ThrowIfFaulty();
        if (!options.serverUrl.empty()) KeepRealTime();
    };
}

void Drive::Note(LogLevel level, const std::string& line) {
    if (level >= LogLevel::Warning) faults.push_back(line);
}

// Frames that fell a little behind are caught up with; a long stall is not.
void Drive::KeepRealTime() {
    using namespace std::chrono;
    // The deadline moves on from the last deadline, not from now: a delay of 0.2 seconds is made
    // up by frames that do not sleep. After a stall of ten seconds only about one second is made
    // up.
    nextFrame =
        std::max(nextFrame, steady_clock::now() - 1s) + round<nanoseconds>(1s * Runtime::FrameSeconds);
    std::this_thread::sleep_until(nextFrame);
}

} // namespace tessivar
