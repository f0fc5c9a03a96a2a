#include "app/Menu.h"

#include <QRadioButton>

#include "assets/AssetNames.h"
#include "state/GameContext.h"
#include "platform/ControlLookup.h"
#include "platform/ImageControl.h"
#include "ui_Form1.h"

namespace folianto {

namespace {

// Top of the help content at scroll position 0, and pixels per step.
constexpr int kHelpTop = 48;
constexpr int kHelpStep = 7;

}  // namespace

void Menu::startGame() {
    Ui::Form1& ui = ctx_.ui;
    ui.Panel8->hide();
    ctx_.state.loading = 1;
    ui.Label1->show();
    ctx_.timers.initializierung.start();
}

void Menu::openHelp() {
    ctx_.ui.Panel10->show();
    ctx_.ui.Panel8->hide();
    ctx_.platform.sound.play(asset::kHelpClick, PlayMode::Async);
}

void Menu::endProgram() {
    if (ctx_.platform.exitProgram) ctx_.platform.exitProgram(0);
}

void Menu::difficultyChosen(QObject* button) {
    auto* radio = qobject_cast<QRadioButton*>(button);
    if (!radio || !radio->isChecked()) return;
    ctx_.state.ratSpeed = radio->property("tag").toInt();
}

void Menu::scrollHelp(int position) {
    QWidget* content = ctx_.ui.Panel11;
    content->move(content->x(), kHelpTop - kHelpStep * position);
}

void Menu::backFromHelp() {
    ctx_.ui.Panel10->hide();
    ctx_.ui.Panel8->show();
    ctx_.platform.processMessages();
    repaintMenu();
}

void Menu::repaintMenu() {
    Ui::Form1& ui = ctx_.ui;
    // The holders exist from the title on; a missing one is skipped quietly.
    if (auto* frame = findControlAs<ImageControl>(ctx_.window, asset::frameHolderName(asset::kFrameCount)))
        ui.PaintBox3->drawPicture(frame->picture(), QPoint(1, 1));
    if (auto* sign = findControlAs<ImageControl>(ctx_.window, asset::kSignHolderName))
        ui.PaintBox3->drawPicture(sign->picture(), QPoint(140, 2));
    // Hide and show again so the entries are painted over the pictures.
    for (QWidget* entry : {static_cast<QWidget*>(ui.Label7), static_cast<QWidget*>(ui.Label8),
                           static_cast<QWidget*>(ui.Label30)}) {
        entry->hide();
        entry->show();
    }
}

}  // namespace folianto
