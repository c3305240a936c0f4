#pragma once

#include <QRect>

// Where every control of the Practice window sits, in client pixels from its top-left
// corner. The window lays its controls out from this table, and the artwork draws the
// LCD windows, the wells and the printing around the same places.
namespace tactavo::layout::practice {

inline constexpr QSize size{360, 272};

inline constexpr QRect productName{12, 6, 200, 24};

// An LCD field is a window in the case: a bezel 3 pixels wide around the screen the
// digits sit on, 4 pixels in from the screen's sides.
inline constexpr int bezelWidth = 3;
inline constexpr int digitInset = 4;
inline constexpr QSize digit{11, 18}; // one glyph of the fields' digits
inline constexpr QSize colon{5, 18};  // between the minutes and seconds of the clock
inline constexpr int fieldHeight = 2 * bezelWidth + 22;

constexpr QRect screenOf(const QRect& field)
{
    return field.adjusted(bezelWidth, bezelWidth, -bezelWidth, -bezelWidth);
}
constexpr int fieldWidth(int digits)
{
    return digits * digit.width() + 2 * (digitInset + bezelWidth);
}

// The time left of the session, at the top right: minutes, a colon and seconds.
inline constexpr QRect sessionClock{270, 6, 5 * digit.width() + colon.width() + 2 * (digitInset + bezelWidth),
                                    fieldHeight};

// One cell a beat on a long LCD; the cells beyond the meter stay blank.
inline constexpr QRect beatLevelsTitle{12, 36, 150, 10};
inline constexpr QRect beatLevelBezel{12, 48, 246, 50};
inline constexpr QSize beatCell{28, 36};
inline constexpr int beatCellPitch = 33;
constexpr QRect beatCellAt(int beat)
{
    return {22 + beat * beatCellPitch, 55, beatCell.width(), beatCell.height()};
}
inline constexpr QRect beatLevelsLegend{266, 48, 82, 50};

// Rows of a field with its label to the left, its up/down stepper and its unit to the
// right, in two columns.
inline constexpr int columnsTitleTop = 112;
inline constexpr int rowTop[] = {124, 156, 188, 232};
inline constexpr int bottomTitleTop = 220;
inline constexpr int leftFieldX = 62;
inline constexpr int rightFieldX = 236;
inline constexpr int labelWidth = 46;
inline constexpr QSize stepper{15, 26};
inline constexpr int stepperGap = 4;

constexpr QRect fieldAt(int x, int row, int digits)
{
    return {x, rowTop[row], fieldWidth(digits), fieldHeight};
}
constexpr QRect stepperBeside(const QRect& field)
{
    return {field.right() + 1 + stepperGap, field.top() + 1, stepper.width(), stepper.height()};
}

inline constexpr QRect playBars = fieldAt(leftFieldX, 0, 2);
inline constexpr QRect silentBars = fieldAt(leftFieldX, 1, 2);
inline constexpr QRect randomMute = fieldAt(leftFieldX, 2, 2);
inline constexpr QRect countIn = fieldAt(leftFieldX, 3, 1);

// The trainer's way of stepping: the LCD names it, the knob beside it changes it.
inline constexpr QRect trainerWay = fieldAt(rightFieldX, 0, 4);
inline constexpr QRect trainerWayKnob{trainerWay.right() + 1 + stepperGap, trainerWay.top() + 3, 21, 21};
inline constexpr QRect stepTempo = fieldAt(rightFieldX, 1, 2);
inline constexpr QRect stepBars = fieldAt(rightFieldX, 2, 2);
inline constexpr QRect stopAfter = fieldAt(rightFieldX, 3, 3);

inline constexpr QRect leftColumn{12, columnsTitleTop, 160, 0};
inline constexpr QRect rightColumn{190, columnsTitleTop, 158, 0};

} // namespace tactavo::layout::practice
