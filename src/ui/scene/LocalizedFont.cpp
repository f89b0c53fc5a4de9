/*
 * Works out the font of a single text item. The family is the override for the current language,
 * else the configured font, else the one the item has; the size is scaled from the one noted on
 * waking.
 */
#include "ui/scene/LocalizedFont.h"

#include <QFont>

#include "content/text/Loc.h"
#include "content/text/LocaleFontConfig.h"
#include "content/text/LocaleManager.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

void LocalizedFont::Apply() const {
    auto* item = TextItem();
    if (!item) return;
    auto font = item->property("font").value<QFont>();
    const auto* config = LocaleFontConfig::Instance();
    // Every language but Korean takes the English override.
    auto family = Loc::IsKo() ? koreanFontOverride : englishFontOverride;
    if (family.isEmpty() && config) family = ToQt(config->GetCurrentFont());
    if (!family.isEmpty()) font.setFamily(family);
    // An original size of 20 with a factor of 1.1 gives 22 pixels, however often this runs. A size
    // of 0 is passed over, as a font's pixel size must be above zero.
    if (adjustSize && config && originalSize > 0)
        font.setPixelSize(qRound(config->GetCurrentSizeMultiplier() * originalSize));
    item->setProperty("font", font);
}

void LocalizedFont::OnWake() {
    const auto* item = TextItem();
    // `pixelSize` is -1 for a font sized in points; it becomes 0 here, which turns the size factor
    // off for that item.
    originalSize =
        item ? static_cast<float>(std::max(0, item->property("font").value<QFont>().pixelSize())) : 0;
}

void LocalizedFont::OnEnable() {
    LocaleManager::OnLocaleChanged().Subscribe(WhileEnabled(), [this] { Apply(); });
    Apply();
}

} // namespace tessivar
