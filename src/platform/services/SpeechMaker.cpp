#include "platform/services/SpeechMaker.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <QRegularExpression>
#include <cstdlib>

#include "platform/services/EspeakLibrary.h"

namespace folianto {

namespace {

// The samples of the line being made: espeak-ng hands them over in pieces.
thread_local SpeechMaker::Samples* collecting = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
    if (collecting && samples && count > 0) collecting->insert(collecting->end(), samples, samples + count);
    return 0;  // go on
}

// Told once each on stderr.
void tellOnce(const QString& what) {
    static std::set<QString> told;
    static std::mutex guard;
    std::lock_guard lock(guard);
    if (!told.insert(what).second) return;
    std::fprintf(stderr, "Folianto: %s\n", qPrintable(what));
}

// espeak-ng's one engine in the program: started when the first line is
// made and never stopped. Stopping it soon after its start can hang for good
// (its own queue thread may not have begun to listen yet), and the program's
// end frees it anyway. It makes one line at a time, whichever maker asks.
struct Engine {
    const EspeakLibrary* espeak = nullptr;
    bool ready = false;
    std::mutex making;
};

Engine& engine() {
    static Engine* const started = [] {
        auto* e = new Engine;  // lives as long as the program
        e->espeak = espeakLibrary();
        if (!e->espeak)
            tellOnce(QStringLiteral("espeak-ng is not installed: lines are not read aloud"));
        else if (e->espeak->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) != SpeechMaker::kSampleRate)
            tellOnce(QStringLiteral("espeak-ng cannot speak here: lines are not read aloud"));
        else {
            e->espeak->SetSynthCallback(collect);
            e->ready = true;
        }
        return e;
    }();
    return *started;
}

// How much `voice` wants to speak `language` (1 most, as espeak-ng lists
// it), or 0 when it does not speak it. Its languages are a list of a
// priority byte, a name and a NUL each, ending in a zero byte.
int priorityFor(const espeak_VOICE& voice, const QByteArray& language) {
    for (const char* p = voice.languages; p && *p;) {
        const char* name = p + 1;
        if (qstricmp(name, language.constData()) == 0) return *p;
        p = name + std::strlen(name) + 1;
    }
    return 0;
}

// A voice by its name ("de", with a variant such as "de+f3") or, as
// espeak-ng's own command does, by the language it speaks ("en-gb", which
// is no voice's name): the voice that wants most to speak it, set by its
// file (such as "gmw/en"). Never a voice of another language: asked by
// properties instead, espeak-ng would rather take its default voice than fail.
bool useVoice(const EspeakLibrary& espeak, const QString& voice) {
    const QByteArray wanted = voice.toUtf8();
    if (espeak.SetVoiceByName(wanted.constData()) == EE_OK) return true;
    const qsizetype plus = wanted.contains('+') ? wanted.indexOf('+') : wanted.size();
    const QByteArray language = wanted.first(plus);
    const QByteArray variant = wanted.sliced(plus);
    const espeak_VOICE* best = nullptr;
    int bestPriority = 0;
    for (const espeak_VOICE** v = espeak.ListVoices(nullptr); v && *v; ++v) {
        const int priority = priorityFor(**v, language);
        if (priority > 0 && (!best || priority < bestPriority)) best = *v, bestPriority = priority;
    }
    return best && espeak.SetVoiceByName((QByteArray(best->identifier) + variant).constData()) == EE_OK;
}

}  // namespace

void polishSpeech(SpeechMaker::Samples& samples) {
    // Quieter than 2 % of full scale at the ends is silence.
    constexpr int kQuiet = 655;
    const auto loud = [](qint16 v) { return std::abs(int(v)) > kQuiet; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) {
        samples.clear();
        return;
    }
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    samples = SpeechMaker::Samples(first, last);
    int peak = 0;
    for (qint16 v : samples) peak = std::max(peak, std::abs(int(v)));
    const double gain = 23197.0 / peak;  // -3 dBFS
    for (qint16& v : samples) v = qint16(std::clamp(std::lround(v * gain), -32768L, 32767L));
}

SpeechMaker::SpeechMaker(std::function<void(const QString&, const Voice&, Samples)> made) : made_(std::move(made)) {
    thread_ = std::thread([this] { run(); });
}

SpeechMaker::~SpeechMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void SpeechMaker::make(const QString& text, const Voice& voice, When when) {
    {
        std::lock_guard lock(mutex_);
        const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Request& r) {
            return r.text == text && r.voice == voice;
        });
        if (same != waiting_.end()) {
            if (when == When::Ahead) return;
            waiting_.erase(same);
        }
        if (when == When::Now)
            waiting_.push_front({text, voice});
        else
            waiting_.push_back({text, voice});
    }
    wake_.notify_one();
}

SpeechMaker::Samples SpeechMaker::makeHere(const QString& text, const Voice& voice) {
    return synthesize({text, voice});
}

std::optional<SpeechMaker::Reading> SpeechMaker::readingOf(const QString& text, const Voice& voice) {
    Engine& e = engine();
    if (!e.ready) return std::nullopt;
    std::lock_guard one(e.making);
    if (!useVoice(*e.espeak, voice.name)) return std::nullopt;
    char* traced = nullptr;
    size_t tracedSize = 0;
    FILE* trace = open_memstream(&traced, &tracedSize);
    if (!trace) return std::nullopt;
    e.espeak->SetPhonemeTrace(espeakPHONEMES_TRACE, trace);
    Reading reading;
    const QByteArray utf8 = text.toUtf8();
    const void* next = utf8.constData();
    while (next) {
        const char* phonemes = e.espeak->TextToPhonemes(&next, espeakCHARS_UTF8, 0);
        if (phonemes) reading.phonemes += QString::fromUtf8(phonemes) + QLatin1Char(' ');
    }
    e.espeak->SetPhonemeTrace(0, nullptr);
    std::fclose(trace);
    // A word spelt out shows in the trace as "Unpronouncable? 'ctrl'" with
    // no "Translate 'ctrl'" after it (espeak-ng found no way to read it), or
    // as its letters looked up by their names one after the other ("Found:
    // 'x' [E2ks]", "Found: 'y' [waI]"). A lone letter looked up is a word of
    // one letter, or the end of a word's stem.
    QStringList lines;
    for (const QString& line : QString::fromUtf8(traced, qsizetype(tracedSize)).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char(' '))) lines << line.trimmed();
    static const QRegularExpression unreadable(QStringLiteral("^Unpronouncable\\? '(.+)'$"));
    static const QRegularExpression letter(QStringLiteral("^Found: '(\\w)' "));
    QStringList run;
    auto endRun = [&] {
        if (run.size() >= 2) reading.lettersByName << run;
        run.clear();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto word = unreadable.match(lines[i]); word.hasMatch()) {
            const QString translated = QStringLiteral("Translate '%1'").arg(word.captured(1));
            const bool readAfterAll = i + 1 < lines.size() && lines[i + 1] == translated;
            if (!readAfterAll) reading.lettersByName << word.captured(1);
        }
        if (const auto found = letter.match(lines[i]); found.hasMatch())
            run << found.captured(1);
        else
            endRun();
    }
    endRun();
    std::free(traced);
    reading.phonemes = reading.phonemes.trimmed();
    return reading;
}

void SpeechMaker::run() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) break;
            request = waiting_.front();
            waiting_.pop_front();
        }
        Samples samples = synthesize(request);
        QMetaObject::invokeMethod(
            this, [this, request, made = std::move(samples)]() mutable { made_(request.text, request.voice, std::move(made)); },
            Qt::QueuedConnection);
    }
}

SpeechMaker::Samples SpeechMaker::synthesize(const Request& request) {
    Engine& e = engine();
    Samples samples;
    if (!e.ready) return samples;
    std::lock_guard one(e.making);
    if (!useVoice(*e.espeak, request.voice.name)) {
        tellOnce(QStringLiteral("espeak-ng has no voice \"%1\": its lines are not read aloud").arg(request.voice.name));
        return samples;
    }
    e.espeak->SetParameter(espeakRATE, request.voice.wordsPerMinute, 0);
    e.espeak->SetParameter(espeakPITCH, request.voice.pitch, 0);
    collecting = &samples;
    const QByteArray text = request.text.toUtf8();
    e.espeak->Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    collecting = nullptr;
    polishSpeech(samples);
    return samples;
}

}  // namespace folianto
