#pragma once

#include "content/art/ArtManifest.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

// Which card pictures exist, the picture found for each card, and which picture is the card back. The art
// manifest is read at the first question, and again after `Forget`; one that cannot be read is reported
// once, and meanwhile no picture exists.
class CardPictures {
public:
    explicit CardPictures(std::string_view cardBackPath) : cardBackPath(cardBackPath) {}

    // The path if it names a picture, else the empty text.
    std::string Existing(const std::string& path);
    // The picture found for a card until `Forget`: a card keeps it though its art changes. Null before one
    // is found.
    const std::string* FoundFor(int cardId) const;
    const std::string& Keep(int cardId, std::string picture) { return found[cardId] = std::move(picture); }
    // The empty text, with a warning once, when the card back's path names no picture.
    const std::string& CardBack();
    const std::string& CardBackPath() const { return cardBackPath; }
    // A blank path is ignored.
    void SetCardBackPath(std::string_view path);
    void Forget() {
        art.reset();
        isArtUnreadable = false;
        found.clear();
    }

private:
    std::shared_ptr<const ArtManifest> art;
    bool isArtUnreadable = false;
    std::map<int, std::string> found;
    std::string cardBackPath;
    std::optional<std::string> cardBack; // empty text: looked for and not found
};

} // namespace tessivar
