// One vocabulary of what the player does: every command, from every input
// that gives it (the mouse on its control, the keyboard, a game pad, and the
// game told straight, as the autoplayer's hands on the rules alone tell it),
// reaches its handler once, under the handler's name.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <string>
#include <vector>

#include "game/PlaySupport.h"
#include "platform/services/SdlPadLibrary.h"
#include "platform/standins/VirtualPad.h"

namespace folianto::test {
namespace {

using P = PadInput;

// A computer at (960, 950), under the hero standing at (1000, 1000).
constexpr int kComputerX = 960, kComputerY = 950;

// The screens the commands are given on.
enum class Where { Menu, Help, HelpFoot, Play, Choice, Map, Monitor };

enum class Input { Mouse, Keyboard, Pad, Told };

struct Row {
    Input input;
    Order order;
    Where where;
    P pad = P::South;  // the pad's control, for the pad
};

class Commands : public ::testing::TestWithParam<Row> {};

void arrive(HeadlessSession& s, Where where) {
    reachMenu(s);
    if (where == Where::Menu) return;
    if (where == Where::Help || where == Where::HelpFoot) {
        s.click("Label30");
        QScrollBar& bar = *s.ui().ScrollBar1;
        if (where == Where::HelpFoot) bar.setValue(bar.maximum());
        return;
    }
    startPlay(s);
    clearLibrary(s);
    standHeroAt(s, 1000, 1000);
    s.state().computerX[1] = kComputerX;
    s.state().computerY[1] = kComputerY;
    rebuildWorld(s);
    if (where == Where::Monitor) {
        s.key(Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
        s.click("Button2");
    }
    if (where != Where::Choice && where != Where::Map) return;
    s.random().script({0});
    pressCtrl(s);
    if (where == Where::Map) {
        s.click("s2");
        s.advance(s.platform.doubleClickIntervalMs());
    }
}

TEST_P(Commands, ReachTheirHandlerOnce) {
    const Row& row = GetParam();
    if (row.input == Input::Pad && !sdlPadLibrary()) GTEST_SKIP() << "SDL cannot be loaded on this machine";
    HeadlessSession s;
    std::unique_ptr<VirtualPad> pad;
    if (row.input == Input::Pad) {
        s.usePad();
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->plugged()) << pad->whyNot();
        s.advance(GamePad::kIdleIntervalMs);
    }
    arrive(s, row.where);
    std::vector<std::string> handled;
    s.platform.boundary.setWatcher([&](const char* name) { handled.push_back(name); });

    switch (row.input) {
    case Input::Mouse: {
        const QString control = s.game.controlFor(row.order);
        ASSERT_FALSE(control.isEmpty());
        ASSERT_TRUE(s.shown(control)) << control.toStdString();
        s.click(control);
        break;
    }
    case Input::Keyboard: s.key(Qt::Key_Left); break;
    case Input::Pad:
        pad->press(row.pad);
        s.advance(GamePad::kReadIntervalMs);
        pad->release(row.pad);
        s.advance(GamePad::kReadIntervalMs);
        break;
    case Input::Told: s.game.perform(row.order); break;
    }
    s.platform.boundary.setWatcher({});
    const std::string expected = handlerName(row.order.command);
    EXPECT_EQ(std::count(handled.begin(), handled.end(), expected), 1) << "handled:" << [&] {
        std::string all;
        for (const std::string& name : handled) all += " " + name;
        return all;
    }();
}

const Row kRows[] = {
    // The mouse on each command's control.
    {Input::Mouse, {Command::Start}, Where::Menu},
    {Input::Mouse, {Command::Help}, Where::Menu},
    {Input::Mouse, {Command::End}, Where::Menu},
    {Input::Mouse, {Command::Difficulty, 15}, Where::Menu},
    {Input::Mouse, {Command::StopLoading}, Where::Menu},
    {Input::Mouse, {Command::Back, 0}, Where::Help},
    {Input::Mouse, {Command::Back, 1}, Where::HelpFoot},
    {Input::Mouse, {Command::ScrollHelp}, Where::Help},
    {Input::Mouse, {Command::ToggleBook}, Where::Play},
    {Input::Mouse, {Command::ToggleMap}, Where::Play},
    {Input::Mouse, {Command::Leave}, Where::Play},
    {Input::Mouse, {Command::ChooseBook, 3}, Where::Choice},
    {Input::Mouse, {Command::Power}, Where::Choice},
    {Input::Mouse, {Command::RefreshSearchMap}, Where::Map},
    {Input::Mouse, {Command::PressSearchMap}, Where::Map},
    {Input::Mouse, {Command::ToggleMonitor}, Where::Monitor},
    {Input::Mouse, {Command::RefillMonitor}, Where::Monitor},
    // The keyboard.
    {Input::Keyboard, {Command::Key}, Where::Play},
    {Input::Keyboard, {Command::Key}, Where::Menu},
    // A game pad.
    {Input::Pad, {Command::Start}, Where::Menu, P::South},
    {Input::Pad, {Command::Back}, Where::Help, P::East},
    {Input::Pad, {Command::Key}, Where::Play, P::Left},
    {Input::Pad, {Command::Key}, Where::Play, P::South},
    {Input::Pad, {Command::ToggleBook}, Where::Play, P::North},
    {Input::Pad, {Command::ToggleMap}, Where::Play, P::West},
    {Input::Pad, {Command::ChooseBook}, Where::Choice, P::South},
    {Input::Pad, {Command::Power}, Where::Choice, P::East},
    {Input::Pad, {Command::PressSearchMap}, Where::Map, P::South},
    // Told straight, as the autoplayer tells a game without windows.
    {Input::Told, {Command::Start}, Where::Menu},
    {Input::Told, {Command::Difficulty, 5}, Where::Menu},
    {Input::Told, {Command::Help}, Where::Menu},
    {Input::Told, {Command::Back}, Where::Help},
    {Input::Told, {Command::ScrollHelp, 3}, Where::Help},
    {Input::Told, {Command::End}, Where::Menu},
    {Input::Told, {Command::StopLoading}, Where::Menu},
    {Input::Told, Order::key(key::Up, {}), Where::Play},
    {Input::Told, {Command::ToggleBook}, Where::Play},
    {Input::Told, {Command::ToggleMap}, Where::Play},
    {Input::Told, {Command::Leave}, Where::Play},
    {Input::Told, {Command::ChooseBook, 5}, Where::Choice},
    {Input::Told, {Command::Power}, Where::Choice},
    {Input::Told, {Command::RefreshSearchMap}, Where::Map},
    {Input::Told, {Command::PressSearchMap}, Where::Map},
    {Input::Told, {Command::RefillMonitor}, Where::Monitor},
    {Input::Told, {Command::ToggleMonitor}, Where::Monitor},
};

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    static const char* const inputs[] = {"Mouse", "Keyboard", "Pad", "Told"};
    return std::string(inputs[int(info.param.input)]) + "_" + handlerName(info.param.order.command) + "_" +
           std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryInput, Commands, ::testing::ValuesIn(kRows), rowName);

// Every command has its handler, each its own but where the window has one
// handler for several controls.
TEST(CommandTable, NamesAHandlerForEveryCommand) {
    std::vector<std::string> names;
    for (int c = 0; c < kCommandCount; ++c) {
        const std::string name = handlerName(Command(c));
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name << " twice";
        names.push_back(name);
    }
}

}  // namespace
}  // namespace folianto::test
