#pragma once
#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <QStringList>
#include <thread>
#include <vector>

#include "platform/services/Sound.h"

namespace folianto {

// Makes spoken lines with espeak-ng on a thread of its own, so that making
// one never holds the game. A line asked for "now" is made before the ones
// asked for "ahead". Each line made is handed to `made` on the thread that
// made the maker (the game's, through Qt's event loop): its samples, mono
// 16-bit at sampleRate(), the quiet at its ends cut off; none where the voice
// is missing or espeak-ng cannot speak at all (each told once on stderr).
class SpeechMaker : public QObject {
public:
    using Samples = std::vector<qint16>;
    static constexpr int kSampleRate = 22050;

    explicit SpeechMaker(std::function<void(const QString& text, const Voice& voice, Samples samples)> made);
    ~SpeechMaker() override;

    enum class When { Now, Ahead };
    // Asks for a line; asked for again before it is made, it is made once.
    void make(const QString& text, const Voice& voice, When when);
    // Makes a line here and now, on the calling thread, and returns it (as
    // `made` would be given it).
    Samples makeHere(const QString& text, const Voice& voice);

    // How espeak-ng reads `text` in `voice`, without speaking it: the
    // phonemes it would speak (where it switches to another language's rules
    // they show the language in brackets, "(en)"), and the letters of each
    // word it spells out letter by letter, by their names. Nothing when
    // espeak-ng or the voice is missing.
    struct Reading {
        QString phonemes;
        QStringList lettersByName;
    };
    static std::optional<Reading> readingOf(const QString& text, const Voice& voice);

private:
    struct Request {
        QString text;
        Voice voice;
    };
    void run();
    Samples synthesize(const Request& request);

    std::function<void(const QString&, const Voice&, Samples)> made_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> waiting_;
    bool stopping_ = false;
    std::thread thread_;
};

// Cuts the quiet off both ends of spoken samples and brings their loudest
// sample to -3 dBFS, as the game's recorded speech is.
void polishSpeech(SpeechMaker::Samples& samples);

}  // namespace folianto
