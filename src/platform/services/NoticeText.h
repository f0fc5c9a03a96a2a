#pragma once
#include <QString>

namespace folianto {

// A message of the error notice, kept as the game's own words until it is
// shown, so that the window can show it in the player's language.
//
// A message of the game is its text in the original language (German), which
// is also the key of its translation in the context "Notice": mark each such
// text with QT_TRANSLATE_NOOP("Notice", ...) where it is written. A "%1" in it
// stands for the detail (a file's or a control's name). Words that come from
// elsewhere (a fault of the program itself) are shown as they are.
class NoticeText {
public:
    // A message of the game: `key` must live as long as the program (a
    // string literal).
    NoticeText(const char* key) : key_(key) {}
    NoticeText(const char* key, QString detail) : key_(key), detail_(std::move(detail)) {}
    // Words shown as they are, in every language. Never made from a string
    // by the way: a message turned into its original words and back would
    // lose its translation.
    explicit NoticeText(const QString& words) : detail_(words) {}

    // The context of the messages' translations.
    static constexpr const char* kContext = "Notice";

    // The message's original text (or nullptr for words shown as they are),
    // and what it names.
    const char* key() const { return key_; }
    const QString& detail() const { return detail_; }

    // The message in the original language, as logs and tests read it.
    QString original() const { return inWords(key_ ? QString::fromUtf8(key_) : QString()); }
    operator QString() const { return original(); }
    // The message with `text` standing for its key (the key's translation).
    QString inWords(const QString& text) const {
        if (!key_) return detail_;
        return text.contains(QLatin1String("%1")) ? text.arg(detail_) : text;
    }

    bool operator==(const NoticeText& other) const { return original() == other.original(); }

private:
    const char* key_ = nullptr;
    QString detail_;
};

}  // namespace folianto
