/*
 * Prepares texts for Qt's styled text. `MarkupToStyledText` escapes everything first and then
 * restores the tags it knows, so an unknown tag shows as text. `EscapeMarkup` breaks tags before
 * that step, and `ShowableText` separately drops hidden controls.
 */
#include "ui/widgets/Markup.h"

#include <array>

#include <QRegularExpression>

#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

// Styled text knows seven sizes, as factors of the label's own.
int NearestSize(int percent) {
    // Font sizes count from 1, so 100 gives 3. The first minimum wins a tie: 110 is ten from both
    // 100 and 120, and gives 3 too.
    constexpr std::array Percents{70, 80, 100, 120, 150, 200, 240};
    const auto nearest =
        std::ranges::min_element(Percents, {}, [&](int size) { return std::abs(size - percent); });
    return static_cast<int>(nearest - Percents.begin()) + 1;
}

} // namespace

std::string MarkupToStyledText(std::string_view markup) {
    static const QRegularExpression style("&lt;(/?[biu])&gt;");
    static const QRegularExpression color("&lt;color=(#?\\w+)&gt;");
    static const QRegularExpression size("&lt;size=(\\d{1,3})%&gt;");
    static const QRegularExpression end("&lt;/(color|size)&gt;");

    auto text = ToQt(markup).toHtmlEscaped();
    text.replace(style, "<\\1>").replace(color, "<font color=\"\\1\">").replace(end, "</font>");
    // Each pass replaces every copy of the tag it found, so the search from the start comes to an
    // end.
    for (auto match = size.match(text); match.hasMatch(); match = size.match(text))
        text.replace(match.captured(),
                     QString("<font size=\"%1\">").arg(NearestSize(match.captured(1).toInt())));
    return FromQt(text.replace('\n', "<br>").replace("  ", " &nbsp;"));
}

// A word joiner, which has no width, keeps a tag from being one.
std::string EscapeMarkup(std::string_view text) {
    return FromQt(ToQt(text).replace('<', "<\u2060"));
}

std::string ShowableText(std::string_view text) {
    const auto isHidden = [](char32_t c) {
        return (c < U' ' && c != U'\n' && c != U'\t') || (c >= 0x7F && c < 0xA0) ||
               (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    };
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (std::ranges::none_of(shown, [&](QChar c) { return isHidden(c.unicode()); })) return std::string(text);
    QString kept;
    // Single UTF-16 units suffice: the hidden ranges hold no surrogates.
    for (const QChar c : shown)
        if (!isHidden(c.unicode())) kept += c;
    return kept.toStdString();
}

} // namespace tessivar
