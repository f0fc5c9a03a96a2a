#include "app/Title.h"

#include "assets/AssetNames.h"
#include "state/GameContext.h"
#include "game/Notices.h"
#include "platform/controls/ControlLookup.h"
#include "platform/services/Faults.h"
#include "platform/controls/ImageControl.h"
#include "platform/services/Pictures.h"
#include "ui_Form1.h"

namespace folianto {

namespace {

constexpr int kSignRest = 140;   // where the sign comes to rest
constexpr int kSignStep = 5;     // pixels per sign tick
constexpr int kFastFrames = 200; // frame interval from the second tick on
constexpr int kLastTick = asset::kFrameCount + 1;

}  // namespace

Title::Title(GameContext& ctx, Ui::Form1& ui, QWidget& area)
    : Timer5(ctx.platform.clock, "Timer5", 1000, true),
      Timer4(ctx.platform.clock, "Timer4", 2000, false),
      Timer6(ctx.platform.clock, "Timer6", 100, false),
      ctx_(ctx),
      ui_(ui),
      area_(area) {
    bind(Timer5, "Timer5Timer", &Title::loaderTick);
    bind(Timer4, "Timer4Timer", &Title::animationTick);
    bind(Timer6, "Timer6Timer", &Title::signTick);
}

void Title::bind(Timer& timer, const char* name, void (Title::*handler)()) {
    timer.onTick([this, name, handler] { ctx_.platform.boundary.run(name, [this, handler] { (this->*handler)(); }); });
}

ImageControl& Title::makeHolder(const QString& name, const QString& file) {
    auto* holder = new ImageControl(&area_);
    holder->setObjectName(name);
    holder->setAutoSize(true);
    ctx_.guarded(notice::kLoadFailed, [&] { loadPicture(*holder, file); });
    holder->hide();
    return *holder;
}

void Title::loaderTick() {
    Ui::Form1& ui = ui_;
    Timer5.stop();
    ui.Panel8->move(48, 8);
    ctx_.letMessagesRun(Pump::TitlePlaced);

    for (int n = 1; n <= asset::kFrameCount; ++n) makeHolder(asset::frameHolderName(n), asset::frameFile(n));
    makeHolder(asset::kSignHolderName, asset::kSignFile);

    ui.Panel8->show();
    ctx_.letMessagesRun(Pump::TitleShown);
    Timer4.start();
    drawFrame(1);
    ctx_.platform.sound.play(asset::kTitleTune, PlayMode::Async, SoundGroup::Tune);
}

void Title::drawFrame(int frame) {
    auto* holder = findControlAs<ImageControl>(area_, asset::frameHolderName(frame));
    require(holder, asset::frameHolderName(frame));
    ui_.PaintBox3->drawPicture(holder->picture(), QPoint(1, 1));
}

void Title::animationTick() {
    Timer& timer = Timer4;
    timer.setTag(timer.tag() + 1);
    if (timer.tag() == 2) timer.setInterval(kFastFrames);
    if (timer.tag() == kLastTick) {
        timer.stop();
        timer.setTag(0);
        Timer6.start();
        return;
    }
    ctx_.guarded(notice::kFrameMissing, [&] { drawFrame(timer.tag()); });
}

void Title::signTick() {
    GameState& s = ctx_.state;
    Ui::Form1& ui = ui_;
    s.signX += kSignStep;
    if (s.signX == kSignRest) {
        Timer6.stop();
        ctx_.platform.sound.play(asset::kMenuClick, PlayMode::Async);
        for (QWidget* entry : {static_cast<QWidget*>(ui.Label7), static_cast<QWidget*>(ui.Label30),
                               static_cast<QWidget*>(ui.Label8), static_cast<QWidget*>(ui.RadioButton1),
                               static_cast<QWidget*>(ui.RadioButton2), static_cast<QWidget*>(ui.RadioButton3)})
            entry->show();
        if (menuReady) menuReady();
    }
    // Nothing is cleared: every earlier place leaves a strip of the sign behind.
    if (auto* sign = findControlAs<ImageControl>(area_, asset::kSignHolderName))
        ui.PaintBox3->drawPicture(sign->picture(), QPoint(s.signX, 2));
}

}  // namespace folianto
