#include "app/Menu.h"

#include <QRadioButton>
#include <algorithm>
#include <map>

#include "app/TextFit.h"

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
    ui_.Panel8->hide();
    ui_.Label1->show();
    startLoading();
}

void Menu::openHelp() {
    ui_.Panel10->show();
    ui_.Panel8->hide();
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
    QWidget* content = ui_.Panel11;
    content->move(content->x(), kHelpTop - kHelpStep * position);
}

void Menu::backFromHelp() {
    ui_.Panel10->hide();
    ui_.Panel8->show();
    ctx_.platform.processMessages();
    repaintMenu();
}

void Menu::fitHelp() {
    QWidget& content = *ui_.Panel11;
    std::map<QWidget*, QRect> designed;
    for (QObject* object : content.children())
        if (auto* item = qobject_cast<QWidget*>(object)) designed[item] = item->geometry();
    // What each text grew by; everything whose top lies at or below the
    // text's designed foot moves down by it.
    int grownInAll = 0;
    std::map<QWidget*, int> shift;
    for (const auto& [item, place] : designed) {
        fitText(*item);
        const int grown = item->height() - place.height();
        if (grown <= 0) continue;
        grownInAll += grown;
        for (const auto& [other, otherPlace] : designed)
            if (other != item && otherPlace.top() >= place.y() + place.height()) shift[other] += grown;
    }
    for (const auto& [item, by] : shift) item->move(item->x(), item->y() + by);
    if (grownInAll == 0) return;
    content.resize(content.width(), content.height() + grownInAll);
    QScrollBar& bar = *ui_.ScrollBar1;
    bar.setMaximum(bar.maximum() + (grownInAll + kHelpStep - 1) / kHelpStep);
}

void Menu::repaintMenu() {
    Ui::Form1& ui = ui_;
    // The holders exist from the title on; a missing one is skipped quietly.
    if (auto* frame = findControlAs<ImageControl>(area_, asset::frameHolderName(asset::kFrameCount)))
        ui.PaintBox3->drawPicture(frame->picture(), QPoint(1, 1));
    if (auto* sign = findControlAs<ImageControl>(area_, asset::kSignHolderName))
        ui.PaintBox3->drawPicture(sign->picture(), QPoint(140, 2));
    // Hide and show again so the entries are painted over the pictures.
    for (QWidget* entry : {static_cast<QWidget*>(ui.Label7), static_cast<QWidget*>(ui.Label8),
                           static_cast<QWidget*>(ui.Label30)}) {
        entry->hide();
        entry->show();
    }
}

}  // namespace folianto
