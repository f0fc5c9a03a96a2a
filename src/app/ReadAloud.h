#pragma once
#include <QString>
#include <QStringList>

#include "app/LanguageTexts.h"

namespace folianto {

class Sound;

// Reads the game's words aloud for a child who cannot read yet, in the
// game's language (as its table says to say them), when it is on: a menu entry or a book's title the pointer
// rests on, the terminal's question, the found book's title, the help. Off,
// it says nothing and the game sounds exactly as it did before it could.
// Lines never hold the game; a new one cuts off the one before it.
class ReadAloud {
public:
    explicit ReadAloud(Sound& sound) : sound_(sound) {}

    void setOn(bool on);
    bool on() const { return on_; }
    // The language in force changed: its voice and its titles.
    void useLanguage(LanguageTexts texts);
    const LanguageTexts& texts() const { return texts_; }

    // Reads the words a control shows (its lines as one).
    void read(const QString& shown);
    // The same, asked for by the player (the help's loudspeaker): also when
    // reading aloud is off.
    void readOnRequest(const QString& shown);
    void readTitle(int book);
    // Lines that may be asked for soon, made ready while nothing waits.
    void prepare(const QStringList& shown);
    void prepareTitles(const QList<int>& books);

    // A control's words as they are read: their line breaks and the long
    // runs of spaces that stand for them a pause.
    static QString spoken(const QString& shown);

private:
    Sound& sound_;
    bool on_ = false;
    LanguageTexts texts_;
};

}  // namespace folianto
