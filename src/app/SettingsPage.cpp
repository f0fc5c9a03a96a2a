#include "app/SettingsPage.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

#include "app/HighlightFrame.h"
#include "app/LanguageTexts.h"
#include "app/ReadAloud.h"
#include "app/TextFit.h"
#include "assets/AssetNames.h"
#include "game/Game.h"
#include "ui_Form1.h"

namespace folianto {

namespace {

// A language's own name, from its table of texts.
QString nameOf(const QString& code) {
    const QString name = LanguageTexts::of(code).name();
    return name.isEmpty() ? code : name;
}

constexpr int kVolumeStep = 10;
// The languages' grid.
constexpr int kLanguageColumns = 4;
constexpr int kLanguageRowHeight = 18;

}  // namespace

SettingsPage::SettingsPage(Game& game, Ui::Form1& ui, QWidget& area, ReadAloud& readAloud, SettingsFile file,
                           Settings settings, QStringList languages)
    : game_(game), ui_(ui), area_(area), readAloud_(readAloud), file_(std::move(file)), settings_(std::move(settings)),
      languages_(std::move(languages)) {
    // One button for each language, in its own words.
    QWidget& holder = *ui_.Panel13;
    for (const QString& code : languages_) {
        auto* button = new QRadioButton(nameOf(code), &holder);
        button->setObjectName(QStringLiteral("Language_") + code);
        button->setCursor(Qt::PointingHandCursor);
        languageButtons_ << button;
    }
    for (QObject* object : ui_.Panel12->children())
        if (auto* control = qobject_cast<QWidget*>(object)) designed_.emplace_back(control, control->geometry());
    placeControls();
    fitTexts(*ui_.Panel12);

    // Each control tells the game what changed, as every input does.
    auto tell = [this](Settings::Field field, int value) {
        if (!updating_) game_.perform({Command::ChangeSetting, field, {}, value});
    };
    for (int i = 0; i < languageButtons_.size(); ++i)
        QObject::connect(languageButtons_[i], &QRadioButton::toggled, &area_, [tell, i](bool on) {
            if (on) tell(Settings::Language, i);
        });
    QObject::connect(ui_.CheckBox1, &QCheckBox::toggled, &area_, [tell](bool on) { tell(Settings::ReadAloud, on); });
    QObject::connect(ui_.CheckBox2, &QCheckBox::toggled, &area_, [tell](bool on) { tell(Settings::FullScreen, on); });
    QObject::connect(ui_.Slider1, &QSlider::valueChanged, &area_, [tell](int v) { tell(Settings::SpeechVolume, v); });
    QObject::connect(ui_.Slider2, &QSlider::valueChanged, &area_, [tell](int v) { tell(Settings::EffectsVolume, v); });
    QObject::connect(ui_.Slider3, &QSlider::valueChanged, &area_, [tell](int v) { tell(Settings::TuneVolume, v); });
    const std::pair<QPushButton*, SoundGroup> samples[] = {
        {ui_.Button3, SoundGroup::Speech}, {ui_.Button4, SoundGroup::Effects}, {ui_.Button5, SoundGroup::Tune}};
    for (const auto& [button, group] : samples)
        QObject::connect(button, &QPushButton::clicked, &area_,
                         [this, group] { game_.perform({Command::HearSample, int(group)}); });

    game_.carryOutOnTheProgramsScreens(Command::OpenSettings, [this](const Order&) { open(); });
    game_.carryOutOnTheProgramsScreens(Command::CloseSettings, [this](const Order&) { close(); });
    game_.carryOutOnTheProgramsScreens(Command::ChangeSetting, [this](const Order& order) {
        change(Settings::Field(order.which), order.value);
    });
    game_.carryOutOnTheProgramsScreens(Command::HearSample,
                                       [this](const Order& order) { hearSample(SoundGroup(order.which)); });
    showSettings();
}

void SettingsPage::placeControls() {
    // The languages in a grid, row by row; a grid taller than the layout's
    // place for it moves what stands below it down.
    QWidget& holder = *ui_.Panel13;
    const int width = holder.width() / kLanguageColumns;
    const int rows = (int(languageButtons_.size()) + kLanguageColumns - 1) / kLanguageColumns;
    int grown = 0;
    for (const auto& [control, place] : designed_)
        if (control == &holder) grown = std::max(0, rows * kLanguageRowHeight - place.height());
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QRect holderPlace = std::find_if(designed_.begin(), designed_.end(), [&](const auto& d) {
                                  return d.first == &holder;
                              })->second;
    for (const auto& [control, place] : designed_) {
        QRect now = place;
        if (control == &holder) now.setHeight(place.height() + grown);
        else if (place.top() >= holderPlace.bottom()) now.translate(0, grown);
        // Written right to left, the page reads from its right: every
        // control where its mirror image stands.
        if (rightToLeft) now.moveLeft(ui_.Panel12->width() - now.left() - now.width());
        control->setGeometry(now);
    }
    for (int i = 0; i < languageButtons_.size(); ++i) {
        QRect cell(i % kLanguageColumns * width, i / kLanguageColumns * kLanguageRowHeight, width, kLanguageRowHeight);
        if (rightToLeft) cell.moveLeft(holder.width() - cell.left() - cell.width());
        languageButtons_[i]->setGeometry(cell);
    }
}

void SettingsPage::showSettings() {
    updating_ = true;
    const int language = std::max(0, int(languages_.indexOf(settings_.language)));
    if (language < languageButtons_.size()) languageButtons_[language]->setChecked(true);
    ui_.CheckBox1->setChecked(settings_.readAloud);
    ui_.CheckBox2->setChecked(settings_.fullScreen);
    ui_.Slider1->setValue(settings_.speechVolume);
    ui_.Slider2->setValue(settings_.effectsVolume);
    ui_.Slider3->setValue(settings_.tuneVolume);
    updating_ = false;
}

void SettingsPage::open() {
    shown_ = true;
    highlight_ = 0;
    ui_.Panel12->show();
    ui_.Panel12->raise();
    ui_.Panel8->hide();
    showSettings();
    setPageKeys(true);
    game_.context().platform.sound.play(asset::kHelpClick, PlayMode::Async);
    if (onOpened) onOpened();
}

void SettingsPage::close() {
    if (!shown_) return;
    shown_ = false;
    setPageKeys(false);
    if (frame_) frame_->hide();
    ui_.Panel12->hide();
    ui_.Panel8->show();
    if (onClosed) onClosed();
}

void SettingsPage::setPageKeys(bool on) {
    // While the page shows, its controls take the keyboard (Tab goes from
    // one to the next); elsewhere no control does, and the keys are the game's.
    for (QWidget* control : ui_.Panel12->findChildren<QWidget*>()) {
        const bool takes = qobject_cast<QAbstractButton*>(control) || qobject_cast<QSlider*>(control);
        control->setFocusPolicy(on && takes ? Qt::StrongFocus : Qt::NoFocus);
    }
    if (on && !languageButtons_.isEmpty())
        languageButtons_[std::max(0, int(languages_.indexOf(settings_.language)))]->setFocus();
    if (!on) area_.setFocus();
}

void SettingsPage::change(Settings::Field field, int value) {
    Sound& sound = game_.context().platform.sound;
    switch (field) {
    case Settings::Language: {
        if (value < 0 || value >= languages_.size()) return;
        const QString code = languages_[value];
        if (code == settings_.language) return;
        if (switchLanguage && !switchLanguage(code)) break;
        settings_.language = code;
        break;
    }
    case Settings::ReadAloud:
        settings_.readAloud = value != 0;
        readAloud_.setOn(settings_.readAloud);
        break;
    case Settings::SpeechVolume:
        settings_.speechVolume = std::clamp(value, 0, 100);
        sound.setVolume(SoundGroup::Speech, settings_.speechVolume);
        break;
    case Settings::EffectsVolume:
        settings_.effectsVolume = std::clamp(value, 0, 100);
        sound.setVolume(SoundGroup::Effects, settings_.effectsVolume);
        break;
    case Settings::TuneVolume:
        settings_.tuneVolume = std::clamp(value, 0, 100);
        sound.setVolume(SoundGroup::Tune, settings_.tuneVolume);
        break;
    case Settings::FullScreen: settings_.fullScreen = value != 0; break;
    default: return;
    }
    showSettings();
    file_.save(settings_, field);
}

void SettingsPage::hearSample(SoundGroup group) {
    Sound& sound = game_.context().platform.sound;
    switch (group) {
    case SoundGroup::Speech: sound.play(asset::goodSound(), PlayMode::Async, SoundGroup::Speech); break;
    case SoundGroup::Effects: sound.play(asset::kComputerYes, PlayMode::Async, SoundGroup::Effects); break;
    case SoundGroup::Tune: sound.play(asset::kTitleTune, PlayMode::Async, SoundGroup::Tune); break;
    }
}

// --- the pad's highlight ---

QWidget* SettingsPage::rowControl(Row row) const {
    switch (row) {
    case Row::Language: return ui_.Panel13;
    case Row::ReadAloud: return ui_.CheckBox1;
    case Row::SpeechVolume: return ui_.Slider1;
    case Row::EffectsVolume: return ui_.Slider2;
    case Row::TuneVolume: return ui_.Slider3;
    case Row::FullScreen: return ui_.CheckBox2;
    case Row::Back: return ui_.Label40;
    }
    return nullptr;
}

void SettingsPage::moveHighlight(int rows) {
    highlight_ = std::clamp(highlight_ + rows, 0, rowCount() - 1);
    placeHighlight();
}

void SettingsPage::placeHighlight() {
    if (!frame_) frame_ = new HighlightFrame(ui_.Panel12, QStringLiteral("settingsHighlight"));
    frame_->frame(rowControl(highlighted())->geometry(), 5);
}

void SettingsPage::changeHighlighted(int step) {
    placeHighlight();
    switch (highlighted()) {
    case Row::Language: {
        const int at = std::max(0, int(languages_.indexOf(settings_.language)));
        const int to = std::clamp(at + step, 0, int(languages_.size()) - 1);
        game_.perform({Command::ChangeSetting, Settings::Language, {}, to});
        break;
    }
    case Row::ReadAloud: game_.perform({Command::ChangeSetting, Settings::ReadAloud, {}, step > 0}); break;
    case Row::SpeechVolume:
        game_.perform({Command::ChangeSetting, Settings::SpeechVolume, {}, settings_.speechVolume + step * kVolumeStep});
        break;
    case Row::EffectsVolume:
        game_.perform(
            {Command::ChangeSetting, Settings::EffectsVolume, {}, settings_.effectsVolume + step * kVolumeStep});
        break;
    case Row::TuneVolume:
        game_.perform({Command::ChangeSetting, Settings::TuneVolume, {}, settings_.tuneVolume + step * kVolumeStep});
        break;
    case Row::FullScreen: game_.perform({Command::ChangeSetting, Settings::FullScreen, {}, step > 0}); break;
    case Row::Back: break;
    }
}

void SettingsPage::useHighlighted() {
    placeHighlight();
    switch (highlighted()) {
    case Row::ReadAloud: game_.perform({Command::ChangeSetting, Settings::ReadAloud, {}, !settings_.readAloud}); break;
    case Row::FullScreen:
        game_.perform({Command::ChangeSetting, Settings::FullScreen, {}, !settings_.fullScreen});
        break;
    case Row::SpeechVolume: game_.perform({Command::HearSample, int(SoundGroup::Speech)}); break;
    case Row::EffectsVolume: game_.perform({Command::HearSample, int(SoundGroup::Effects)}); break;
    case Row::TuneVolume: game_.perform({Command::HearSample, int(SoundGroup::Tune)}); break;
    case Row::Back: game_.perform({Command::CloseSettings}); break;
    case Row::Language: changeHighlighted(1); break;
    }
}

}  // namespace folianto
