#include "Sound.h"

#include "LanguageTable.h"
#include "Output.h"
#include "Rng.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

void putLe(QByteArray &b, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

quint32 getLe(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<quint32>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

enum class Wave { Sine, Triangle, Square, Soft };

double oscillator(Wave w, double phase)
{
    const double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(kTau * p);
    case Wave::Triangle:
        return 4.0 * std::abs(p - 0.5) - 1.0;
    case Wave::Square:
        return p < 0.5 ? 0.6 : -0.6;
    case Wave::Soft: // sine with a touch of octave, a warm bell-ish tone
        return 0.8 * std::sin(kTau * p) + 0.2 * std::sin(2 * kTau * p);
    }
    return 0.0;
}

struct Envelope {
    double attack = 0.005, decay = 0.08, sustain = 0.6, release = 0.08;

    double at(double t, double length) const
    {
        if (t < 0)
            return 0;
        double level;
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        else
            level = sustain;
        if (t > length)
            level *= std::max(0.0, 1.0 - (t - length) / release);
        return level;
    }
};

class Mixer {
public:
    explicit Mixer(double seconds) : m_buf(static_cast<size_t>(seconds * kSampleRate) + 1, 0.0f) {}

    // A tone whose pitch may glide from hz to hzEnd over its length.
    void tone(double start, double length, double hz, double gain, Wave w, Envelope env = {},
              double hzEnd = 0)
    {
        if (hzEnd <= 0)
            hzEnd = hz;
        const size_t first = static_cast<size_t>(start * kSampleRate);
        const size_t count = static_cast<size_t>((length + env.release) * kSampleRate);
        double phase = 0;
        for (size_t i = 0; i < count && first + i < m_buf.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double f = hz + (hzEnd - hz) * std::min(1.0, t / length);
            phase += f / kSampleRate;
            m_buf[first + i] += static_cast<float>(gain * env.at(t, length) * oscillator(w, phase));
        }
    }

    void noise(double start, double length, double gain, double decayPerSecond, Rng &rng)
    {
        const size_t first = static_cast<size_t>(start * kSampleRate);
        const size_t count = static_cast<size_t>(length * kSampleRate);
        double lp = 0;
        for (size_t i = 0; i < count && first + i < m_buf.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            lp += 0.35 * ((rng.unit() * 2 - 1) - lp);
            m_buf[first + i] += static_cast<float>(gain * std::exp(-decayPerSecond * t) * lp);
        }
    }

    Samples take() { return std::move(m_buf); }

private:
    Samples m_buf;
};

Samples chime()
{
    Mixer m(0.45);
    Envelope bell{0.004, 0.25, 0.0, 0.1};
    m.tone(0.0, 0.3, midiHz(84), 0.5, Wave::Soft, bell);  // C6
    m.tone(0.12, 0.28, midiHz(79), 0.5, Wave::Soft, bell); // G5
    return m.take();
}

Samples titleTune()
{
    // A bouncy little tune in C major with a walking bass, about six seconds.
    constexpr double beat = 0.19;
    struct Note { double at, len; int pitch; };
    const Note melody[] = {
        {0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 1, 76}, {4, 2, 77}, {6, 2, 74},
        {8, 1, 71}, {9, 1, 74}, {10, 1, 77}, {11, 1, 74}, {12, 2, 76}, {14, 2, 72},
        {16, 1, 72}, {17, 1, 76}, {18, 1, 79}, {19, 1, 84}, {20, 2, 81}, {22, 2, 77},
        {24, 1, 79}, {25, 1, 77}, {26, 1, 74}, {27, 1, 71}, {28, 4, 72},
    };
    const int bass[] = {48, 55, 53, 55, 43, 50, 48, 55, 48, 52, 53, 50, 43, 47, 48, 48};
    Mixer m(32 * beat + 0.4);
    Envelope lead{0.008, 0.1, 0.55, 0.06};
    for (const Note &n : melody)
        m.tone(n.at * beat, n.len * beat * 0.85, midiHz(n.pitch), 0.32, Wave::Triangle, lead);
    Envelope pluck{0.005, 0.18, 0.25, 0.05};
    for (int i = 0; i < 16; ++i)
        m.tone(i * 2 * beat, beat * 1.4, midiHz(bass[i]), 0.3, Wave::Sine, pluck);
    // light off-beat "chick" so it bounces
    Rng rng(0x7e11);
    for (int i = 0; i < 16; ++i)
        m.noise((i * 2 + 1) * beat, 0.04, 0.06, 60, rng);
    return m.take();
}

Samples knock()
{
    Mixer m(0.32);
    Rng rng(0x6b6c);
    Envelope tap{0.001, 0.04, 0.0, 0.02};
    m.noise(0.0, 0.03, 0.5, 120, rng);
    m.tone(0.0, 0.05, 1800, 0.25, Wave::Sine, tap, 1200);
    Envelope dum{0.002, 0.18, 0.0, 0.06};
    m.tone(0.08, 0.2, 180, 0.7, Wave::Sine, dum, 110);
    m.tone(0.08, 0.12, 360, 0.2, Wave::Triangle, dum, 220);
    return m.take();
}

Samples softClick()
{
    Mixer m(0.15);
    Rng rng(0xc11c);
    m.noise(0.0, 0.025, 0.35, 150, rng);
    Envelope tap{0.001, 0.07, 0.0, 0.03};
    m.tone(0.0, 0.08, 1100, 0.35, Wave::Sine, tap, 700);
    return m.take();
}

Samples bootArpeggio()
{
    Mixer m(0.85);
    Envelope blip{0.003, 0.05, 0.5, 0.03};
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i)
        m.tone(i * 0.12, 0.09, midiHz(notes[i]), 0.28, Wave::Square, blip);
    m.tone(0.6, 0.15, midiHz(91), 0.25, Wave::Square, blip);
    return m.take();
}

Samples nope()
{
    Mixer m(0.45);
    Envelope buzz{0.006, 0.04, 0.8, 0.04};
    m.tone(0.0, 0.15, 330, 0.3, Wave::Square, buzz, 310);
    m.tone(0.19, 0.19, 220, 0.3, Wave::Square, buzz, 196);
    return m.take();
}

Samples computing()
{
    Mixer m(1.05);
    Rng rng(0xc0de);
    Envelope blip{0.002, 0.02, 0.7, 0.01};
    const int scale[] = {72, 74, 76, 79, 81, 84, 86, 88};
    for (int i = 0; i < 20; ++i)
        m.tone(i * 0.05, 0.035, midiHz(scale[rng.range(0, 7)]), 0.25, Wave::Square, blip);
    return m.take();
}

Samples squeak()
{
    Mixer m(0.42);
    Envelope e{0.01, 0.05, 0.8, 0.04};
    m.tone(0.0, 0.12, 2200, 0.4, Wave::Sine, e, 3400);
    m.tone(0.16, 0.18, 2600, 0.4, Wave::Sine, e, 3900);
    m.tone(0.16, 0.18, 5200, 0.08, Wave::Sine, e, 7800);
    return m.take();
}

} // namespace

QByteArray encodeWav(const Samples &samples)
{
    QByteArray data;
    data.reserve(static_cast<qsizetype>(samples.size() * 2));
    for (float v : samples) {
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        putLe(data, static_cast<quint32>(static_cast<qint16>(q)) & 0xffff, 2);
    }
    QByteArray b;
    b.append("RIFF");
    putLe(b, static_cast<quint32>(36 + data.size()), 4);
    b.append("WAVEfmt ");
    putLe(b, 16, 4);
    putLe(b, 1, 2); // PCM
    putLe(b, 1, 2); // mono
    putLe(b, kSampleRate, 4);
    putLe(b, kSampleRate * 2, 4);
    putLe(b, 2, 2);
    putLe(b, 16, 2);
    b.append("data");
    putLe(b, static_cast<quint32>(data.size()), 4);
    b.append(data);
    return b;
}

Samples decodeWav(const QByteArray &b)
{
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        throw GenerationError("speech output is not a WAV file");
    qsizetype at = 12;
    int channels = 0, bits = 0, rate = 0;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        quint32 len = getLe(b, at + 4, 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            channels = static_cast<int>(getLe(b, body + 2, 2));
            rate = static_cast<int>(getLe(b, body + 4, 4));
            bits = static_cast<int>(getLe(b, body + 14, 2));
        } else if (id == "data") {
            if (channels != 1 || bits != 16 || rate != kSampleRate)
                throw GenerationError("unexpected speech WAV format (need 16-bit mono 22050 Hz)");
            // espeak-ng writing to a file may leave the length open
            if (len == 0 || len == 0xffffffffu || body + len > b.size())
                len = static_cast<quint32>(b.size() - body);
            Samples s(len / 2);
            for (size_t i = 0; i < s.size(); ++i)
                s[i] = static_cast<qint16>(getLe(b, body + 2 * static_cast<qsizetype>(i), 2)) / 32768.0f;
            return s;
        }
        at = body + len + (len & 1);
    }
    throw GenerationError("speech WAV has no data");
}

Samples polish(Samples s, float silenceThreshold)
{
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    if (peak <= 0)
        throw GenerationError("a sound came out completely silent");
    const float limit = silenceThreshold * peak;
    size_t first = 0, last = s.size();
    while (first < s.size() && std::abs(s[first]) < limit)
        ++first;
    while (last > first && std::abs(s[last - 1]) < limit)
        --last;
    // keep a hair of lead-in so the onset is not chopped
    first = first > 40 ? first - 40 : 0;
    last = std::min(s.size(), last + kSampleRate / 50);
    Samples out(s.begin() + static_cast<std::ptrdiff_t>(first), s.begin() + static_cast<std::ptrdiff_t>(last));
    const float gain = 0.7079f / peak; // -3 dBFS
    const size_t fade = std::min(out.size() / 2, static_cast<size_t>(kSampleRate * 5 / 1000));
    for (size_t i = 0; i < out.size(); ++i) {
        float g = gain;
        if (i < fade)
            g *= static_cast<float>(i) / fade;
        if (out.size() - 1 - i < fade)
            g *= static_cast<float>(out.size() - 1 - i) / fade;
        out[i] *= g;
    }
    // Bright effects carry far more energy than speech at the same peak; keep
    // every sound near the speech's loudness so none of them startles.
    constexpr float kLoudestRms = 0.16f;
    double energy = 0;
    for (float v : out)
        energy += double(v) * v;
    const float rms = out.empty() ? 0.0f : static_cast<float>(std::sqrt(energy / out.size()));
    if (rms > kLoudestRms)
        for (float &v : out)
            v *= kLoudestRms / rms;
    return out;
}

std::vector<SoundFile> synthesizeEffects()
{
    return {
        {"leer.wav", polish(chime(), 0.005f)},
        {"pelloton.wav", polish(titleTune(), 0.005f)},
        {"klickdum.wav", polish(knock(), 0.005f)},
        {"klickzuruck.wav", polish(softClick(), 0.005f)},
        {"suche.wav", polish(bootArpeggio(), 0.005f)},
        {"suchno.wav", polish(nope(), 0.005f)},
        {"comps.wav", polish(computing(), 0.005f)},
        {"ratte.wav", polish(squeak(), 0.005f)},
    };
}

std::vector<SpeechLine> speechLines(const LanguageTable &table)
{
    std::vector<SpeechLine> lines = {
        {"gut2.wav", table.text("say.good")},
        {"gef.wav", table.text("say.found")},
        {"0.wav", table.text("say.allFound")},
        {"Gewonnen.wav", table.text("say.won")},
    };
    for (int n = 1; n <= 11; ++n)
        lines.push_back({QString::number(n) + ".wav", table.text(LanguageTable::countId(n))});
    return lines;
}

Voice voiceOf(const LanguageTable &table)
{
    return {table.text("speech.voice"), table.number("speech.rate"), table.number("speech.pitch")};
}

std::vector<SoundFile> speakAll(const std::vector<SpeechLine> &lines, const Voice &voice)
{
    const QString espeak = QStandardPaths::findExecutable("espeak-ng");
    if (espeak.isEmpty())
        throw GenerationError("espeak-ng not found in PATH (install the espeak-ng package)");
    QTemporaryDir tmp;
    if (!tmp.isValid())
        throw GenerationError("cannot create a temporary folder for speech");

    // Run all voices at once; each is short.
    std::vector<std::unique_ptr<QProcess>> procs;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(espeak);
        p->setArguments({"-v", voice.name, "-s", QString::number(voice.wordsPerMinute), "-p",
                         QString::number(voice.pitch), "-b", "1", "-w",
                         tmp.filePath(QString("line%1.wav").arg(i)), lines[i].text});
        p->start();
        procs.push_back(std::move(p));
    }
    std::vector<SoundFile> result;
    for (size_t i = 0; i < lines.size(); ++i) {
        QProcess &p = *procs[i];
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw GenerationError("espeak-ng failed for \"" + lines[i].text.toStdString() + "\": " +
                                  p.readAllStandardError().trimmed().toStdString());
        QFile f(tmp.filePath(QString("line%1.wav").arg(i)));
        if (!f.open(QIODevice::ReadOnly))
            throw GenerationError("espeak-ng wrote no audio for \"" + lines[i].text.toStdString() + "\"");
        result.push_back({lines[i].name, polish(decodeWav(f.readAll()), 0.02f)});
    }
    return result;
}
