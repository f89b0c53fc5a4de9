/*
 * Builds the gallery's lists afresh from the loaded content on each call, and flips the language
 * between Korean and English.
 */
#include "app/gallery/GalleryCatalogue.h"

#include "content/art/ArtManifest.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "content/cards/UnitDatabaseSO.h"
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"

#include <QVariantMap>

namespace tessivar {

QVariantList GalleryCatalogue::cards() const {
    QVariantList faces;
    for (const auto& card : CardContent::GetAllCards())
        faces.append(QVariantMap{{"cardId", card.cardId}, {"unitType", 0}});
    // Unit types run from 1 to MaxUnitType inclusive. A type that a card already stands for is
    // skipped, so no unit appears twice; what remains has no card and gets cardId 0.
    for (int type = 1; type <= UnitDatabaseSO::MaxUnitType; ++type)
        if (UnitContent::Has(type) && !CardContent::TryGetByUnitType(type))
            faces.append(QVariantMap{{"cardId", 0}, {"unitType", type}});
    return faces;
}

QStringList GalleryCatalogue::sprites() const {
    QStringList paths;
    for (const auto& path : ArtManifest().ListedSprites())
        if (!path.starts_with("Cards/Sprites/")) paths.append(QString::fromStdString(path));
    return paths;
}

void GalleryCatalogue::switchLanguage() const {
    // Without a locale manager the call does nothing.
    if (auto* locale = LocaleManager::Find())
        locale->SetLocale(Loc::IsEn() ? GameLanguage::Ko : GameLanguage::En);
}

} // namespace tessivar
