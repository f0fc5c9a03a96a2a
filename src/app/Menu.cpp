#include "app/Menu.h"

#include <QRadioButton>
#include <algorithm>
#include <map>
#include <vector>

#include "app/TextFit.h"

#include "assets/AssetNames.h"
#include "game/Game.h"
#include "state/GameContext.h"
#include "platform/controls/ControlLookup.h"
#include "platform/controls/ImageControl.h"
#include "ui_Form1.h"

namespace folianto {

namespace {

// Top of the help content at scroll position 0, and pixels per step.
constexpr int kHelpTop = 48;
constexpr int kHelpStep = 7;

}  // namespace

Menu::Menu(Game& game, Ui::Form1& ui, QWidget& area) : ctx_(game.context()), ui_(ui), area_(area) {
    game.carryOutOnTheProgramsScreens(Command::Help, [this](const Order&) { openHelp(); });
    game.carryOutOnTheProgramsScreens(Command::Back, [this](const Order&) { backFromHelp(); });
    game.carryOutOnTheProgramsScreens(Command::ScrollHelp, [this](const Order& order) { scrollHelp(order.which); });
}

void Menu::openHelp() {
    shows_ = Shows::Help;
    ui_.Panel10->show();
    ui_.Panel8->hide();
    ctx_.platform.sound.play(asset::kHelpClick, PlayMode::Async);
}

void Menu::scrollHelp(int position) {
    QWidget* content = ui_.Panel11;
    content->move(content->x(), kHelpTop - kHelpStep * position);
}

void Menu::backFromHelp() {
    shows_ = Shows::Menu;
    ui_.Panel10->hide();
    ui_.Panel8->show();
    ctx_.letMessagesRun(Pump::HelpClosed);
    repaintMenu();
}

void Menu::fitHelp() {
    QWidget& content = *ui_.Panel11;
    std::vector<std::pair<QWidget*, QRect>> items;
    int lowest = 0;
    for (QObject* object : content.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) continue;
        items.emplace_back(widget, widget->geometry());
        lowest = std::max(lowest, widget->geometry().bottom());
    }
    // Whatever starts lower than a text that grew moves down: what starts at
    // or below the text's designed foot by what its box grew, and what starts
    // inside its box, within its width, far enough to stand clear of its
    // letters. What stands beside it from further up (its picture) stays.
    constexpr int kClearance = 2;
    std::map<QWidget*, int> shift;
    for (const auto& [text, designed] : items) {
        fitText(*text);
        if (!showsText(*text)) continue;
        const QRect now = text->geometry();
        // How far its foot went down (a text out of sight above grows upward).
        const int boxGrown = std::max(0, now.bottom() - designed.bottom());
        const int letters = now.top() - designed.top() + textInk(*text).bottom() + 1;
        const int foot = designed.y() + designed.height();
        for (const auto& [other, otherDesigned] : items) {
            if (other == text || otherDesigned.top() <= designed.top()) continue;
            const bool within = otherDesigned.left() <= now.right() && now.left() <= otherDesigned.right();
            if (otherDesigned.top() >= foot)
                shift[other] += boxGrown;
            else if (within)
                shift[other] += std::max({0, boxGrown, designed.top() + letters + kClearance - otherDesigned.top()});
        }
    }
    int lowestNow = 0;
    for (const auto& [item, designed] : items) {
        if (shift[item] > 0) item->move(item->x(), item->y() + shift[item]);
        lowestNow = std::max(lowestNow, item->geometry().bottom());
    }
    // The content keeps its margin below the lowest thing on it, and the
    // scroll bar reaches its new foot.
    const int grown = lowestNow - lowest;
    if (grown <= 0) return;
    content.resize(content.width(), content.height() + grown);
    QScrollBar& bar = *ui_.ScrollBar1;
    bar.setMaximum(bar.maximum() + (grown + kHelpStep - 1) / kHelpStep);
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
