/*
 * Reads a script line by line, looks up the first word in a table of commands and runs the
 * function found there. The function gets a `Call`, takes its arguments off the unread rest of the
 * line and works the game through the pilot, whose steps move it on. Failures are thrown, and
 * `RunScript` puts the script's name, the line's number and the line before the message. After
 * each command the shown texts are checked and the gathered faults thrown. The same table yields
 * the help text.
 */
#include "drive/Script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>

#include "backend/player/UserDataManager.h"
#include "backend/records/PlayerDocuments.h"
#include "content/text/LocaleManager.h"
#include "drive/Drive.h"
#include "platform/cloud/InstallCloud.h"
#include "platform/cloud/client/CloudClient.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/runtime/Text.h"
#include "server/Commands.h"
#include "support/hud/TapPlayer.h"
#include "support/ui/Visibility.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

// The limit for `until`, `ready` and `gone`. The help text of `until` states it in words and has
// to change with it.
constexpr double PatienceSeconds = 120;

// What a command works with; it takes its arguments from the rest of its line.
struct Call {
    // Takes the next word off `rest`: from "button 1.5" it returns "button" and leaves "1.5".
    // Without a space the whole rest is the word.
    std::string Word() {
        const auto word = rest.substr(0, rest.find(' '));
        if (word.empty()) throw PilotError("an argument is missing");
        rest = Trim(rest.substr(word.size()));
        return std::string(word);
    }

    double Seconds() {
        const auto word = Word();
        double seconds = 0;
        // Parsing stops at the first character that does not belong to a number, so `*end` is the
        // string's closing zero only if all of it was read; "3s" is refused. Written as a negated
        // range, the test refuses "nan" too, which compares false with everything.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
        if (error != std::errc{} || *end || !(seconds >= 0 && seconds <= 1e6))
            throw PilotError(word + " is not a number of seconds");
        return seconds;
    }

    // Takes all that is left, inner spaces included, and empties `rest`, so that `RunLine` finds
    // no surplus arguments.
    std::string OptionalText() { return std::string(std::exchange(rest, {})); }
    std::string Text() {
        if (rest.empty()) throw PilotError("an argument is missing");
        return OptionalText();
    }

    Drive& drive;
    Pilot& pilot;
    std::filesystem::path script;
    // A view of the line that `RunScript` holds, good only while the command runs.
    std::string_view rest;
};

void Hold(Call& call) {
    // A statement of its own, because both arguments come off the same `rest` and C++ does not fix
    // the order in which a call's arguments are evaluated.
    const auto place = call.pilot.Reach(call.Word());
    call.pilot.TapAt(place, call.Seconds());
}

void Press(Call& call) {
    call.pilot.screen.Press(call.pilot.Reach(call.Word()));
    call.pilot.Step();
}

void Release(Call& call) {
    call.pilot.screen.Release(call.pilot.Reach(call.Word()));
    call.pilot.Step();
}

void Type(Call& call) {
    // An item that has the focus but takes no text input counts as no field, so the script fails
    // here and not at some later check of the text.
    const auto* field = call.pilot.screen.Window().activeFocusItem();
    if (!field || !field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        throw PilotError("no text field has the focus");
    call.pilot.screen.Type(ToQt(call.Text()));
    call.pilot.Step();
}

void Key(Call& call) {
    const auto name = call.Word();
    // Only the first combination of a sequence is used. "Ctrl+A" gives the key A with the Ctrl
    // modifier.
    const auto combination = QKeySequence(ToQt(name))[0];
    if (combination.key() == Qt::Key_unknown) throw PilotError("there is no key " + name);
    call.pilot.screen.Key(combination.key(), combination.keyboardModifiers());
    call.pilot.Step();
}

void Expect(Call& call) {
    const auto name = call.Word();
    call.pilot.Expect(name, call.OptionalText());
}

void Until(Call& call) {
    const auto name = call.Word();
    const auto text = call.OptionalText();
    // The outcome of the wait is not looked at: `Expect` makes the same demand once more and
    // supplies the error if the time ran out.
    call.pilot.WaitUntil([&] { return call.pilot.Find(name, text) != nullptr; }, PatienceSeconds);
    call.pilot.Expect(name, text);
}

void Ready(Call& call) {
    const auto name = call.Word();
    if (call.pilot.WaitUntil([&] { return call.pilot.CanTap(name); }, PatienceSeconds)) return;
    // The time is up. `Reach` goes first, so that an item which cannot be reached fails with that
    // reason; if it passes, being disabled is the reason left.
    call.pilot.Reach(name);
    throw PilotError(name + " is disabled");
}

void Absent(Call& call) {
    if (const auto name = call.Word(); call.pilot.Find(name)) throw PilotError(name + " is shown");
}

void Gone(Call& call) {
    const auto name = call.Word();
    if (!call.pilot.WaitUntil([&] { return !call.pilot.Find(name); }, PatienceSeconds))
        throw PilotError(name + " is still shown");
}

void Disabled(Call& call) {
    if (const auto name = call.Word(); call.pilot.Expect(name).isEnabled())
        throw PilotError(name + " is enabled");
}

void List(Call& call) {
    for (auto* item : ShownItems(*call.pilot.screen.Window().contentItem())) {
        if (item->objectName().isEmpty()) continue;
        // Line breaks and runs of spaces become single spaces, which keeps each item on one line
        // of the output, and long texts are cut at 120 characters.
        const auto text = ToQt(TextOf(*item)).simplified().left(120);
        std::cout << Format("{0,-36} {1}{2}\n", Describe(*item), item->isEnabled() ? "" : "(disabled) ",
                            FromQt(text));
    }
    std::cout.flush();
}

void Draw(Call& call) {
    call.pilot.screen.Draw();
    // `endl` flushes, so a program that waits for the word on a pipe gets it as soon as the frame
    // is drawn.
    std::cout << "drawn" << std::endl;
}

void Language(Call& call) {
    const auto code = call.Word();
    if (code != "en" && code != "ko") throw PilotError("there is no language " + code);
    // A script may give this command before the game has created its manager.
    call.pilot.WaitUntil([] { return LocaleManager::Find() != nullptr; });
    LocaleManager::Instance().SetLocale(code);
    Preferences::Current().SetString(LocaleManager::LOCALE_PREF_KEY, code);
    call.pilot.Step();
}

void Profile(Call& call) {
    const auto value = ValueFromJson(call.Text());
    // `Merge` takes a map of fields, so valid JSON of another kind, such as a list or a number, is
    // refused before anything is written.
    if (!value.As<ValueMap>()) throw PilotError("a JSON object is expected");
    const auto isLoaded = [] { return UserDataManager::Find() && UserDataManager::Instance().IsLoaded(); };
    if (!call.pilot.WaitUntil(isLoaded)) throw PilotError("no player is signed in");

    auto& player = UserDataManager::Instance();
    const auto write =
        CloudClient::Instance().Documents().Merge(ProfilePath(player.UserId()), *value.As<ValueMap>());
    // The game goes on while the write is under way. The profile is loaded only after the write
    // has completed, or the load could still read the old fields.
    call.pilot.WaitUntil([&] { return write.IsCompleted(); });
    write.Result();
    player.LoadUserDataAsync(player.UserId());
    call.pilot.WaitUntil(isLoaded);
}

void Operator(Call& call) {
    const auto verb = call.Word();
    auto path = call.Word();
    // Only the first "{me}" is replaced, and 4 is its length: for the player "p1", "a/{me}/b"
    // becomes "a/p1/b". A path without it needs no player.
    if (const auto at = path.find("{me}"); at != path.npos)
        path.replace(at, 4, UserDataManager::Instance().UserId());
    // These commands write to the database in the data folder, where `profile` goes through the
    // game's own cloud client.
    const auto database = call.drive.Options().dataDir + "/" + EmbeddedDatabaseName;
    if (verb == "set")
        SetDocument(database, path, call.Text());
    else if (verb == "merge")
        MergeDocument(database, path, call.Text());
    else
        throw PilotError("an operator can set or merge");
}

void Play(Call& call) {
    const auto turn = ParseInt(call.Word());
    if (!turn || *turn < 1) throw PilotError("a turn's number is expected");
    TapPlayer(call.pilot).PlayUntilTurn(*turn);
}

void Include(Call& call) {
    // An absolute path replaces the folder. For a script from standard input, named "-", the
    // folder is empty and the working directory counts.
    const auto path = call.script.parent_path() / call.Text();
    std::ifstream file(path);
    if (!file) throw PilotError("cannot read " + path.string());
    // The included script adds its own place to an error and the outer one puts its place before
    // that, as in "a:3: include b: b:2: tap X: ...".
    RunScript(call.drive, file, path);
}

// `arguments` and `purpose` serve only the help. What a command really takes is decided by the
// calls to `Word`, `Seconds` and `Text` in its function, so the two must be changed together.
struct Command {
    std::string_view name, arguments, purpose;
    void (*run)(Call&);
};

constexpr Command Commands[] = {
    {"tap", "NAME", "fails when it is hidden, off screen or covered", [](Call& c) { c.pilot.Tap(c.Word()); }},
    {"hold", "NAME SECONDS", "a long press", Hold},
    {"press", "NAME", "the first half of a tap", Press},
    {"release", "NAME", "the second half", Release},
    {"reveal", "NAME", "scrolls it into view", [](Call& c) { c.pilot.Reveal(c.Word()); }},
    {"type", "TEXT", "into the field that has the focus", Type},
    {"key", "NAME", "such as Escape, Return, Backspace or Ctrl+A", Key},
    {"wait", "SECONDS", "lets time pass", [](Call& c) { c.pilot.Wait(c.Seconds()); }},
    {"until", "NAME [TEXT]", "waits, two minutes at most, until it is shown with the text in it", Until},
    {"ready", "NAME", "waits likewise until it is enabled and can be tapped", Ready},
    {"gone", "NAME", "waits likewise until it is not shown", Gone},
    {"expect", "NAME [TEXT]", "it is shown now, with the text in it", Expect},
    {"absent", "NAME", "it is not shown now", Absent},
    {"disabled", "NAME", "it is shown and disabled", Disabled},
    {"list", "", "prints the shown items that have names", List},
    {"shot", "FILE.png", "saves a picture of the screen", [](Call& c) { c.pilot.Shot(c.Text()); }},
    {"draw", "", "draws a frame and prints \"drawn\", for timing from outside", Draw},
    {"allow", "TEXT", "a warning or error with this text is expected",
     [](Call& c) { c.drive.Allow(c.Text()); }},
    {"language", "en|ko", "chooses the language", Language},
    {"profile", "JSON", "merges fields into the stored profile and loads it again", Profile},
    {"operator", "VERB PATH JSON", "as tessivar-server set or merge; {me} is the player's id", Operator},
    {"autoplay", "", "plays the battle to its result by taps",
     [](Call& c) { TapPlayer(c.pilot).PlayMatch(); }},
    {"play", "TURN", "plays it until that turn has begun", Play},
    {"pass", "", "only ends each turn, to the result", [](Call& c) { TapPlayer(c.pilot).PassMatch(); }},
    {"say", "TEXT", "prints the text, for whoever waits outside",
     [](Call& c) { std::cout << c.Text() << std::endl; }},
    {"restart", "", "ends the game and starts it on the same data", [](Call& c) { c.drive.Restart(); }},
    {"include", "FILE", "runs another script, found from this one's folder", Include},
};

void RunLine(Drive& drive, std::string_view line, const std::string& script) {
    // The pilot is fetched anew for each line because `restart` replaces it. Once that command has
    // run, the reference in this `Call` refers to a pilot that is gone.
    Call call{drive, drive.GetPilot(), script, line};
    const auto name = call.Word();
    const auto* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) throw PilotError("there is no such command");
    command->run(call);
    // Known only after the command has run: "tap a b" taps a and then fails.
    if (!call.rest.empty()) throw PilotError("too many arguments");
    // This only adds to the faults; the next call throws them.
    drive.CheckShownTexts();
    drive.ThrowIfFaulty();
}

} // namespace

void RunScript(Drive& drive, std::istream& script, const std::string& name) {
    std::string text;
    // Blank lines and comments count too, so that the number is the one an editor shows.
    for (int number = 1; std::getline(script, text); ++number) {
        const auto line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(drive, line, name);
        } catch (const std::exception& error) {
            throw PilotError(Format("{0}:{1}: {2}: {3}", name, number, line, error.what()));
        }
    }
}

std::string DescribeCommands() {
    std::string text =
        "One command a line; # begins a comment line. NAME is an objectName, NAME[2] the third\n"
        "shown item of that name, and OUTER/NAME one inside an item named OUTER.\n";
    for (const auto& command : Commands)
        text += Format("  {0,-25}{1}\n", Format("{0} {1}", command.name, command.arguments), command.purpose);
    return text;
}

} // namespace tessivar
