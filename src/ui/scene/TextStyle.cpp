#include "ui/scene/TextStyle.h"

#include <map>

#include <QFont>
#include <QHash>
#include <QRawFont>

namespace tessivar {
namespace {

// The characters that one family has glyphs for, looked up once each. Main thread only, as the
// bindings that ask.
class Coverage {
public:
    explicit Coverage(const QString& family) : font(QRawFont::fromFont(QFont(family))) {}

    bool Has(char32_t character) {
        const auto known = answers.constFind(character);
        if (known != answers.cend()) return *known;
        const bool has = font.isValid() && font.supportsCharacter(static_cast<uint>(character));
        answers.insert(character, has);
        return has;
    }

private:
    QRawFont font;
    QHash<char32_t, bool> answers;
};

} // namespace

bool CanStyle(const QString& text, const QString& family) {
    // Kept past the application's end, when a font may no longer be released.
    static auto& families = *new std::map<QString, Coverage>;
    auto& coverage = families.try_emplace(family, family).first->second;
    for (const char32_t character : text.toUcs4())
        if (character > U' ' && !coverage.Has(character)) return false;
    return true;
}

} // namespace tessivar
