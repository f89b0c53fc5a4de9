/*
 * Answers picture lookups from an art manifest that is read on demand and then kept, and resolves
 * the card back through the same lookup.
 */
#include "content/cards/CardPictures.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace tessivar {

std::string CardPictures::Existing(const std::string& path) {
    if (!art && !isArtUnreadable) {
        try {
            art = ArtManifest::OfCurrentAssets();
        } catch (const std::exception& error) {
            // Without this flag, each later lookup would try the read and log the error again.
            isArtUnreadable = true;
            Log::Error("[CardContent] {0}", error.what());
        }
    }
    return art && art->Contains(path) ? path : std::string();
}

const std::string* CardPictures::FoundFor(int cardId) const {
    const auto picture = found.find(cardId);
    return picture == found.end() ? nullptr : &picture->second;
}

const std::string& CardPictures::CardBack() {
    if (!cardBack) {
        cardBack = Existing(cardBackPath);
        if (cardBack->empty())
            Log::Warning("[CardContent] ⚠️ CardBack NOT FOUND: Resources/{0}", cardBackPath);
    }
    return *cardBack;
}

void CardPictures::SetCardBackPath(std::string_view path) {
    if (IsBlank(path) || path == cardBackPath) return;
    cardBackPath = path;
    // Makes the next CardBack call look up the new path, and warn again if that is missing too.
    cardBack.reset();
}

} // namespace tessivar
