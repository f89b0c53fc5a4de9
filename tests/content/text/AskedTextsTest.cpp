#include "content/text/LocaleFile.h"
#include "platform/runtime/Text.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

// Every text that the code can ask for by a key written out in it must be there in both languages. A key
// that is put together at run time is checked where it is shown, by the journeys.
namespace tessivar {
namespace {

namespace fs = std::filesystem;

// A key, unless a `+` follows it, which makes it the first part of one.
const std::string Key = R"re("([a-z][a-z0-9_]*(?:\.[a-z0-9_]+)+)"(?!\s*\+))re";

// Texts that are looked up only to learn whether there is one.
const std::set<std::string> Optional = {
    "settings.speed_mode.desc",
    // Keywords that may be given a hint; a stage that names one without texts shows none.
    "keyword.airdrop", "keyword.fury", "keyword.provoke", "keyword.ranged"};

// Where each key was found first.
using Places = std::map<std::string, std::string>;

struct Asked {
    Places keys;
    // Each a key, or the beginning of keys, which go on after a "." or "_".
    Places stems;
    // Keys whose texts are the key followed by ".name" and ".desc".
    Places hints;
};

void Note(Places& places, const std::string& key, const fs::path& file, int line) {
    places.emplace(key, file.string() + ":" + std::to_string(line));
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::set<std::string> extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string()))
            files.push_back(entry.path());
    return files;
}

template <class Visit>
void ForEachLine(const fs::path& file, Visit visit) {
    std::ifstream stream(file);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number)
        visit(line, number);
}

bool Mentions(std::string_view line, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return line.find(word) != line.npos; });
}

// In C++ a lookup's key, or either side of a choice between two, follows a bracket, `?` or `:`. Besides,
// any literal that begins as the texts' keys do is taken for one, so that tables of keys count too.
void ScanCpp(Asked& asked, const std::set<std::string>& prefixes) {
    const std::regex argument(R"re((?:\(|\?|:)\s*)re" + Key);
    const std::regex literal(Key);
    for (const auto& file : FilesUnder("src", {".cpp", ".h"}))
        ForEachLine(file, [&](const std::string& line, int number) {
            const bool isLookup =
                Mentions(line, {"Loc::Get(", "Loc::Format(", "Loc::GetOr(", "SetKey(", "ShowStatus("});
            const std::regex& pattern = isLookup ? argument : literal;
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                const std::string key = (*match)[1];
                if (isLookup)
                    Note(asked.keys, key, file, number);
                else if (prefixes.contains(key.substr(0, key.find('.'))))
                    Note(asked.stems, key, file, number);
            }
        });
}

// QML names its items in the same dotted style, so only what a lookup is given counts there.
void ScanQml(Asked& asked) {
    const std::regex argument(R"re((?:textKey:|\(|\?|:)\s*)re" + Key);
    for (const auto& file : FilesUnder("src", {".qml"}))
        ForEachLine(file, [&](const std::string& line, int number) {
            for (const auto& statement : Split(line, ';')) {
                if (!Mentions(statement, {"textKey:", "texts.get(", "texts.format("})) continue;
                const std::string text(statement);
                for (std::sregex_iterator match(text.begin(), text.end(), argument), end; match != end;
                     ++match)
                    Note(asked.keys, (*match)[1], file, number);
            }
        });
}

// The content names its texts in fields that end in "Key"; a starter deck's name and description are keys.
void ScanNode(Asked& asked, const nlohmann::json& node, const fs::path& file) {
    if (node.is_array())
        for (const auto& child : node)
            ScanNode(asked, child, file);
    if (!node.is_object()) return;
    const bool isStarterDecks = file.filename() == "StarterDecks.json";
    for (const auto& [field, value] : node.items()) {
        ScanNode(asked, value, file);
        if (!value.is_string() || value.get<std::string>().empty()) continue;
        if (field == "keywordHintKey")
            Note(asked.hints, value, file, 0);
        else if (field.ends_with("Key") ||
                 (isStarterDecks && (field == "deckName" || field == "description")))
            Note(asked.keys, value, file, 0);
    }
}

void ScanContent(Asked& asked) {
    for (const auto& file : FilesUnder("assets", {".json"})) {
        const auto path = file.string();
        if (path.find("node_modules") != path.npos || path.find("Locales") != path.npos) continue;
        std::ifstream stream(file);
        ScanNode(asked, nlohmann::json::parse(stream), file);
    }
}

TEST(AskedTextsTest, EveryKeyThatTheCodeAndTheContentNameHasATextInBothLanguages) {
    ASSERT_TRUE(fs::is_directory("src") && fs::is_directory("assets")) << "run it from the source folder";
    const TestRuntime runtime;
    const LocaleTable tables[] = {LoadLocaleFile("en"), LoadLocaleFile("ko")};
    std::set<std::string> prefixes;
    for (const auto& [key, text] : tables[0])
        prefixes.insert(key.substr(0, key.find('.')));

    Asked asked;
    ScanCpp(asked, prefixes);
    ScanQml(asked);
    ScanContent(asked);
    ASSERT_GT(asked.keys.size(), 400u) << "the scan has lost its way";

    const auto hasStem = [](const LocaleTable& table, const std::string& stem) {
        const auto next = table.upper_bound(stem);
        return next != table.end() && next->first.starts_with(stem) &&
               (next->first[stem.size()] == '.' || next->first[stem.size()] == '_');
    };
    for (const auto& table : tables) {
        for (const auto& [key, place] : asked.keys)
            EXPECT_TRUE(table.contains(key)) << key << " at " << place;
        for (const auto& [stem, place] : asked.stems)
            EXPECT_TRUE(Optional.contains(stem) || table.contains(stem) || hasStem(table, stem))
                << stem << " at " << place;
        for (const auto& [hint, place] : asked.hints) {
            EXPECT_TRUE(table.contains(hint + ".name")) << hint << " at " << place;
            EXPECT_TRUE(table.contains(hint + ".desc")) << hint << " at " << place;
        }
    }
}

} // namespace
} // namespace tessivar
