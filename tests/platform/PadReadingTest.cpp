// What a pad's buttons and axes mean as presses, without a pad: the stick's
// dead zone and its turns, the triggers' halfway point, and a direction held
// on the D-pad and the stick at once.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/services/PadReading.h"

namespace folianto {
namespace {

using P = PadInput;

struct Button {
    P input;
    bool down;
};
struct Axis {
    PadAxis axis;
    int value;
};
using Step = std::variant<Button, Axis>;

// "+Right" for a press, "-Right" for a release.
std::string said(const PadEvent& event) {
    static const char* const names[] = {"South", "East", "West", "North", "Back", "Guide", "Start", "LeftStick",
                                        "RightStick", "LeftShoulder", "RightShoulder", "Up", "Down", "Left",
                                        "Right", "LeftTrigger", "RightTrigger"};
    return (event.kind == PadEvent::Kind::Pressed ? "+" : "-") + std::string(names[int(event.input)]);
}

TEST(PadReading, PressesAsAPlayerMeansThem) {
    constexpr int kPast = PadReading::kPushed, kShort = PadReading::kPushed - 1;
    constexpr int kStillIn = PadReading::kLetGo, kOut = PadReading::kLetGo - 1;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"a button goes down and up", {Button{P::South, true}, Button{P::South, false}}, {"+South", "-South"}},
        {"the same button reported down twice presses once", {Button{P::North, true}, Button{P::North, true}},
         {"+North"}},
        {"the stick short of the dead zone presses nothing", {Axis{PadAxis::LeftX, kShort}}, {}},
        {"the stick past it presses its direction", {Axis{PadAxis::LeftX, kPast}}, {"+Right"}},
        {"pushed further, nothing more", {Axis{PadAxis::LeftX, kPast}, Axis{PadAxis::LeftX, 32767}}, {"+Right"}},
        {"a tremble back to the edge still holds",
         {Axis{PadAxis::LeftY, -kPast}, Axis{PadAxis::LeftY, -kStillIn}, Axis{PadAxis::LeftY, -kPast}}, {"+Up"}},
        {"well back it lets go", {Axis{PadAxis::LeftY, kPast}, Axis{PadAxis::LeftY, kOut}}, {"+Down", "-Down"}},
        {"a wobble about the diagonal does not turn",
         {Axis{PadAxis::LeftX, 20000}, Axis{PadAxis::LeftY, -21000}}, {"+Right"}},
        {"a clear turn lets go of the old direction and presses the new",
         {Axis{PadAxis::LeftX, 20000}, Axis{PadAxis::LeftY, -26000}, Axis{PadAxis::LeftX, 0}},
         {"+Right", "-Right", "+Up"}},
        {"held on the D-pad and the stick, let go on both before it is released",
         {Button{P::Left, true}, Axis{PadAxis::LeftX, -kPast}, Button{P::Left, false}, Axis{PadAxis::LeftX, 0}},
         {"+Left", "+Left", "-Left"}},
        {"a trigger pulled halfway counts", {Axis{PadAxis::RightTrigger, kShort}, Axis{PadAxis::RightTrigger, kPast}},
         {"+RightTrigger"}},
        {"and is let go well back",
         {Axis{PadAxis::LeftTrigger, kPast}, Axis{PadAxis::LeftTrigger, kStillIn}, Axis{PadAxis::LeftTrigger, kOut}},
         {"+LeftTrigger", "-LeftTrigger"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadReading reading;
        std::vector<std::string> told;
        reading.told = [&](const PadEvent& event) { told.push_back(said(event)); };
        for (const Step& step : c.steps) {
            if (const auto* button = std::get_if<Button>(&step))
                reading.button(button->input, button->down);
            else
                reading.axis(std::get<Axis>(step).axis, std::get<Axis>(step).value);
        }
        EXPECT_EQ(told, c.told);
    }
}

TEST(PadReading, WhatIsHeldIsForgottenWithoutATelling) {
    PadReading reading;
    int told = 0;
    reading.told = [&](const PadEvent&) { ++told; };
    reading.button(P::RightShoulder, true);
    reading.axis(PadAxis::LeftX, -20000);
    EXPECT_TRUE(reading.held(P::RightShoulder));
    EXPECT_TRUE(reading.held(P::Left));
    reading.forget();
    EXPECT_FALSE(reading.held(P::RightShoulder));
    EXPECT_FALSE(reading.held(P::Left));
    EXPECT_EQ(told, 2);
    reading.axis(PadAxis::LeftX, -20000);  // the stick counts afresh
    EXPECT_EQ(told, 3);
}

}  // namespace
}  // namespace folianto
