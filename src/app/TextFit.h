#pragma once
#include <QRect>
#include <QSize>
#include <QStringList>
#include <optional>

class QWidget;

namespace folianto {

// Every text of the game area fits its control, in every language. The
// layout's sizes hold the original's words; a text that needs more room makes
// its control larger: a line grows to the side (about its middle where it is
// centred) and stays inside its parent, a line that would leave its parent
// wraps instead, and a text that wraps grows downward. The original's words
// all fit, so with them nothing moves. A control whose text the layout itself
// cuts (the dynamic property "textMayBeCut") keeps its size.

// Whether `control` shows a text of its own: a label's, a button's, a
// panel's caption.
bool showsText(const QWidget& control);
// The size `control` needs to show its whole text (at its present width,
// where the text wraps).
QSize textNeeds(const QWidget& control);
// Where the text's letters lie, in the control's own pixels.
QRect textInk(const QWidget& control);

// Where the letters of the control's text lie as it draws them, in its own
// pixels (they may reach out of it): a label's, a panel's caption, a check
// box's or a radio button's words beside its box. Nothing for a control
// without text, or one whose words are not drawn so.
std::optional<QRect> lettersOf(const QWidget& control);

void fitText(QWidget& control);
// Every control under `root`.
void fitTexts(QWidget& root);

// Each shown text under `root` that is cut off, reaches out of its parent, or
// overlaps another text or a picture beside it, as a line naming the control.
// Empty when every text can be read.
QStringList textProblems(const QWidget& root);

// Each shown text under `root` with a letter no font has (shown as a box), or
// with letters taken from a font not among `families` (a font the desktop
// happens to have rather than one the game brings), as a line naming the
// control and the text.
QStringList letterProblems(const QWidget& root, const QStringList& families);

}  // namespace folianto
