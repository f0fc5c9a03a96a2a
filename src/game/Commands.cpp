// The one table of what the player can do: each command, the name of the
// window's handler that carries it out (the handler boundary reports it), and
// who carries it out. Every input (a click, a key, a game pad, the
// autoplayer) says what the player did as a command, and comes here.

#include <iterator>

#include "game/Command.h"
#include "game/Game.h"

namespace folianto {

struct CommandRoutes {
    struct Route {
        Command command;
        const char* handler;
        void (Game::*carryOut)(const Order&);
    };
    static constexpr Route kRoutes[] = {
        {Command::Start, "Label7Click", &Game::start},
        {Command::Help, "Label30Click", &Game::onTheProgramsScreens},
        {Command::Back, "Label31Click", &Game::onTheProgramsScreens},
        {Command::ScrollHelp, "ScrollBar1Change", &Game::onTheProgramsScreens},
        {Command::End, "Label8Click", &Game::end},
        {Command::Difficulty, "RadioButton2Click", &Game::chooseDifficulty},
        {Command::StopLoading, "Animate1Stop", &Game::stopLoading},
        {Command::Key, "FormKeyDown", &Game::keyDown},
        {Command::ToggleBook, "Image13Click", &Game::toggleOverview},
        {Command::ToggleMap, "PaintBox1Click", &Game::toggleLibraryMap},
        {Command::Leave, "Image14Click", &Game::leave},
        {Command::ChooseBook, "s1Click", &Game::chooseBook},
        {Command::RefreshSearchMap, "suchClick", &Game::refreshSearchMap},
        {Command::Power, "Shape3MouseDown", &Game::powerButton},
        {Command::PressSearchMap, "suchfilmMouseDown", &Game::pressOnSearchMap},
        {Command::RefillMonitor, "Button1Click", &Game::refillMonitor},
        {Command::ToggleMonitor, "Button2Click", &Game::toggleMonitorPanel},
        {Command::PointAtEntry, "EntryMouseRest", &Game::onTheProgramsScreens},
        {Command::PointAtBook, "BookMouseRest", &Game::onTheProgramsScreens},
        {Command::ReadHelp, "Image29Click", &Game::onTheProgramsScreens},
        {Command::OpenSettings, "Image28Click", &Game::onTheProgramsScreens},
        {Command::CloseSettings, "Label40Click", &Game::onTheProgramsScreens},
        {Command::ChangeSetting, "SettingsChange", &Game::onTheProgramsScreens},
        {Command::HearSample, "SampleClick", &Game::onTheProgramsScreens},
    };
    static_assert(std::size(kRoutes) == kCommandCount, "every command has its route");

    static const Route& of(Command command) {
        for (const Route& route : kRoutes)
            if (route.command == command) return route;
        return kRoutes[0];  // not reached: every command has its route
    }
};

const char* handlerName(Command command) {
    return CommandRoutes::of(command).handler;
}

void Game::perform(const Order& order) {
    const CommandRoutes::Route& route = CommandRoutes::of(order.command);
    ctx_.platform.boundary.run(route.handler, [this, &route, order] { (this->*route.carryOut)(order); });
}

}  // namespace folianto
