#pragma once

#include <string>
#include <vector>

#include "ui/widgets/Widget.h"

// Handles to the kinds of item in the kit.
namespace tessivar {

// Any item that has a `color`.
class Panel : public Widget {
public:
    using Widget::Widget;

    void SetColor(Color color) const { Write("color", ToQt(color)); }
    Property<Color> Tint() const;
};

// Any item that has a `text`.
class Label : public Panel {
public:
    using Panel::Panel;

    // Shows the text as it stands; on a rich label, call `SetMarkup` instead.
    void SetText(std::string_view text) const;
    // For a rich label. See Markup.h, and escape what comes from players or the network.
    void SetMarkup(std::string_view markup) const;
    // Shows the key's text, in whichever language is chosen from now on.
    void SetKey(std::string key) const;
    // Shows what `compose` answers, now and after each change of language while the owner lives.
    void SetLocalized(const Owner& owner, std::function<std::string()> compose) const;
    std::string Text() const { return FromQt(Read("text").toString()); }

private:
    // Ends what keeps the text in the chosen language, for a text given as it stands.
    void StopTranslating() const;
};

// The text of a count on a badge: the number up to 99, and "99+" beyond.
std::string BadgeCount(int count);

class Badge : public Label {
public:
    using Label::Label;

    // Hidden while the count is 0.
    void ShowCount(int count) const;
};

class Picture : public Panel {
public:
    using Panel::Panel;

    // An empty path shows nothing.
    void SetSprite(std::string_view path) const { Write("sprite", ToQt(path)); }
    std::string Sprite() const { return FromQt(Read("sprite").toString()); }
};

class Button : public Label {
public:
    using Label::Label;

    // The handler is a callable or a member function of the owner; a task it returns runs on.
    template <class Self, class Handler>
    Subscription OnClick(Self& owner, Handler handler) const {
        auto* clicked = Signal("clicked()");
        return clicked ? clicked->Subscribe(owner, std::move(handler)) : Subscription();
    }
};

// A control that holds a `T` in the property `Names::Value` and raises `Names::Edited` when the player
// changes it. Where the player sees more than that property holds, `Names::Shown` gives what they see,
// which is then the value.
template <class T, class Names>
class ValueControl : public Widget {
public:
    using Widget::Widget;

    T Value() const {
        QVariant value;
        if constexpr (requires { Names::Shown(*item); })
            value = item ? Names::Shown(*item) : QVariant();
        else
            value = Read(Names::Value);
        if constexpr (std::same_as<T, std::string>)
            return FromQt(value.toString());
        else
            return value.template value<T>();
    }

    void SetValueWithoutNotify(const T& value) const {
        if constexpr (std::same_as<T, std::string>)
            Write(Names::Value, ToQt(value));
        else
            Write(Names::Value, value);
    }

    // Tells the subscribers, as if the player had done it, when the value changes.
    void SetValue(const T& value) const {
        const T before = Value();
        SetValueWithoutNotify(value);
        if (Value() != before) (*Signal(Names::Edited))();
    }

    Subscription OnValueChanged(const Owner& owner, std::function<void(T)> handler) const {
        auto* edited = Signal(Names::Edited);
        return edited ? edited->Subscribe(owner, [self = *this, handler] { handler(self.Value()); })
                      : Subscription();
    }
};

struct ToggleNames {
    static constexpr const char *Value = "checked", *Edited = "toggled()";
};
struct SliderNames {
    static constexpr const char *Value = "value", *Edited = "moved()";
};
struct ChoiceNames {
    static constexpr const char *Value = "currentIndex", *Edited = "activated(int)";
};
// A field shows its text with the syllable that an input method is still composing, and the kit's field
// tells of each change to either: a Korean player sees a whole name before its last syllable is committed.
struct TextFieldNames {
    static constexpr const char *Value = "text", *Edited = "shownTextEdited()";
    static QVariant Shown(const QQuickItem& field);
};

// A switch, or any checkable button.
using Toggle = ValueControl<bool, ToggleNames>;
using Slider = ValueControl<float, SliderNames>;

// A dropdown or a row of tabs; its value is the index of the choice.
class Dropdown : public ValueControl<int, ChoiceNames> {
public:
    using ValueControl::ValueControl;
    void SetOptions(const std::vector<std::string>& options) const;
};

class TextField : public ValueControl<std::string, TextFieldNames> {
public:
    using ValueControl::ValueControl;

    void SetCharacterLimit(int limit) const { Write("maximumLength", limit); }
    // The part of the value that an input method is still composing, such as a lone consonant that is
    // about to become a syllable.
    std::string Composing() const { return FromQt(Read("preeditText").toString()); }
    void Focus() const;
};

class ProgressBar : public Panel {
public:
    using Panel::Panel;

    // From 0 to 1.
    void SetFill(float fill) const { Write("value", fill); }
    Property<float> Fill() const;
};

// A list, a grid or a scrolling pane.
class ScrollView : public Widget {
public:
    using Widget::Widget;
    void ScrollToTop() const { Write("contentY", Read("originY").toReal() - Read("topMargin").toReal()); }
};

} // namespace tessivar
