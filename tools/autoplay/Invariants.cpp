#include "Invariants.h"

#include <QWidget>
#include <set>

#include "game/Hero.h"
#include "state/GameContext.h"
#include "ui_Form1.h"

namespace folianto::autoplay {

namespace {

constexpr int kFoundPageEdge = 270;

bool inside(int v, int low, int high) { return v >= low && v <= high; }

QWidget* cover(const Ui::Form1& ui, int k) {
    QWidget* covers[] = {ui.Image1, ui.Image2, ui.Image3, ui.Image4, ui.Image5, ui.Image6,
                         ui.Image7, ui.Image8, ui.Image9, ui.Image10, ui.Image11, ui.Image12};
    return covers[k - 1];
}

QWidget* bookButton(const Ui::Form1& ui, int k) {
    QWidget* buttons[] = {ui.s1, ui.s2, ui.s3, ui.s4, ui.s5, ui.s6, ui.s7, ui.s8, ui.s9, ui.s10, ui.s11, ui.s12};
    return buttons[k - 1];
}

std::optional<QString> wantedListBroken(const GameState& s) {
    std::set<int> open, copies;
    for (int k = 1; k <= 12; ++k) {
        const int w = s.wanted[k], c = s.wantedCopy[k];
        if (!inside(c, 1, 49) || !copies.insert(c).second) return QStringLiteral("wantedCopy[%1] = %2").arg(k).arg(c);
        if (w == kFound) continue;
        if (w != c) return QStringLiteral("wanted[%1] = %2, drawn as %3").arg(k).arg(w).arg(c);
        if (!open.insert(w).second) return QStringLiteral("wanted[%1] = %2 twice").arg(k).arg(w);
    }
    return std::nullopt;
}

std::optional<QString> controlsDisagree(const GameContext& ctx) {
    const GameState& s = ctx.state;
    const bool won = ctx.ui.Label2->text() == QStringLiteral("Gewonnen");
    for (int k = 1; k <= 12; ++k) {
        const bool found = s.wanted[k] == kFound;
        if ((cover(ctx.ui, k)->x() > kFoundPageEdge) != found)
            return QStringLiteral("cover %1 at x %2, found %3").arg(k).arg(cover(ctx.ui, k)->x()).arg(found);
        const bool offered = !bookButton(ctx.ui, k)->isHidden();
        if (offered == found && !(won && found))
            return QStringLiteral("book button %1 shown %2, found %3").arg(k).arg(offered).arg(found);
    }
    return std::nullopt;
}

std::optional<QString> figureOutside(const GameState& s) {
    if (!inside(s.heroX, 0, Hero::kMaxX) || !inside(s.heroY, 0, Hero::kMaxY))
        return QStringLiteral("hero at %1,%2").arg(s.heroX).arg(s.heroY);
    for (int w = 1; w <= 2; ++w)
        if (!inside(s.wormX[w], -5, 2005) || !inside(s.wormY[w], -5, 2005))
            return QStringLiteral("worm %1 at %2,%3").arg(w).arg(s.wormX[w]).arg(s.wormY[w]);
    const int reach = 2000 + s.ratSpeed;
    if (!inside(s.ratX, -s.ratSpeed, reach) || !inside(s.ratY, -s.ratSpeed, reach))
        return QStringLiteral("rat at %1,%2").arg(s.ratX).arg(s.ratY);
    return std::nullopt;
}

std::optional<QString> playTimersWrong(const GameContext& ctx) {
    if (ctx.announcing) return std::nullopt;
    const QWidget& w = ctx.window;
    const bool book = ctx.ui.Panel1->isVisibleTo(&w);
    const bool held = ctx.ui.comp->isVisibleTo(&w) || ctx.ui.Panel5->isVisibleTo(&w);
    const bool figures = !(book || held);
    const bool hero = ctx.timers.bewegung.enabled(), view = ctx.timers.Timer2.enabled(),
               adversaries = ctx.timers.Timer3.enabled();
    if (hero != figures || adversaries != figures || view != !held)
        return QStringLiteral("play timers %1 %2 %3 with the overview %4 (step %6, opening %7), terminal or map %5")
            .arg(hero).arg(view).arg(adversaries).arg(book).arg(held).arg(ctx.timers.Timer1.tag())
            .arg(ctx.state.bookOpen);
    return std::nullopt;
}

}  // namespace

std::optional<QString> brokenRule(const GameContext& ctx) {
    if (!ctx.running) return std::nullopt;
    if (auto broken = wantedListBroken(ctx.state)) return broken;
    if (auto broken = controlsDisagree(ctx)) return broken;
    if (auto broken = figureOutside(ctx.state)) return broken;
    return playTimersWrong(ctx);
}

std::optional<QString> missingWantedBook(const GameContext& ctx) {
    const GameState& s = ctx.state;
    for (int k = 1; k <= 12; ++k) {
        if (s.wanted[k] == kFound) continue;
        const int book = s.wantedBook(k);
        bool present = s.wormBook[1] == book || s.wormBook[2] == book;
        for (int i = 1; i <= kShelfCount && !present; ++i) present = s.shelfBook[i] == book;
        if (!present) return QStringLiteral("wanted book %1 (slot %2) is nowhere").arg(book).arg(k);
    }
    return std::nullopt;
}

}  // namespace folianto::autoplay
