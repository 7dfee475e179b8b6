#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/text/StringTables.h"
#include "engine/text/TextBlock.h"

namespace vask {

/// What the labels of the screen and of the world have in common. Content gives one the fields of `TextStyle` and
/// either a "text" or the "key" (and "table") of a text that follows the selected language.
template <class Base>
class TextComponent : public Base {
public:
    using Base::Base;

    /// The text with its tags, and as it reads on screen.
    const std::string& text() const { return block_.text; }
    std::string PlainText() const { return block_.PlainText(); }

    /// Shows a text that may have tags. Pass a player's text through `EscapeTags` before it goes into one.
    void SetText(std::string_view text) {
        entry_.key.clear();
        Show(text, false);
    }

    /// Shows a text exactly as it is written: for whatever a player typed.
    void SetLiteralText(std::string_view text) {
        entry_.key.clear();
        Show(text, true);
    }

    /// Shows an entry of the string tables, also after a change of language, until another text is set.
    void SetLocalizedText(LocalizedString entry, std::vector<TextArg> args = {}) {
        entry_ = std::move(entry);
        args_ = std::move(args);
        FollowLanguage();
    }

    const TextStyle& style() const { return block_.style; }
    void SetStyle(const TextStyle& style) {
        block_.style = style;
        OnTextChanged();
    }

    template <class Visitor>
    void ForEachField(Visitor&& visit) {
        Base::ForEachField(visit);
        VisitText(*this, visit);
    }

    template <class Visitor>
    void ForEachField(Visitor&& visit) const {
        Base::ForEachField(visit);
        VisitText(*this, visit);
    }

protected:
    TextBlock& block() const { return block_; }

    virtual void OnTextChanged() {}

    void OnCreate() override {
        Base::OnCreate();
        if (entry_) FollowLanguage();
    }

private:
    static void VisitText(auto& self, auto& visit) {
        self.block_.style.ForEachField(visit);
        visit("text", self.block_.text);
        visit("key", self.entry_);
        visit("table", self.entry_.table);
    }

    void Show(std::string_view text, bool isLiteral) {
        if (block_.text == text && block_.isLiteral == isLiteral) return;
        block_.text = text;
        block_.isLiteral = isLiteral;
        OnTextChanged();
    }

    void FollowLanguage() {
        Show(entry_.Text(args_), false);
        if (std::exchange(isFollowingLanguage_, true)) return;
        StringTables::Get().languageChanged.Connect(this, [this] {
            if (entry_) FollowLanguage();
        });
    }

    mutable TextBlock block_;  ///< Measuring fills its caches.
    LocalizedString entry_;
    std::vector<TextArg> args_;
    bool isFollowingLanguage_ = false;
};

}  // namespace vask
