#pragma once

#include <QColor>

// The colours of the device. Light falls from the top left everywhere.
namespace tactavo::artwork::palette {

// Moulded case: dark navy plastic, lighter where the light falls.
inline const QColor caseLight{0x34, 0x44, 0x62};
inline const QColor caseDark{0x1a, 0x23, 0x36};
inline const QColor caseEdgeLight{0x5a, 0x6c, 0x8e};
inline const QColor caseEdgeShadow{0x0b, 0x10, 0x1a};

// Printing on the case.
inline const QColor printWhite{0xf2, 0xf4, 0xf7};
inline const QColor printGrey{0xb4, 0xbd, 0xcb};
inline const QColor printBlue{0x5e, 0xbd, 0xff};

// LCD and what it shows.
inline const QColor bezel{0x14, 0x16, 0x1b};
inline const QColor lcd{0xb7, 0xbd, 0xaf};
inline const QColor segment{0x17, 0x19, 0x16};

// Knobs.
inline const QColor knobLight{0x4a, 0x4e, 0x56};
inline const QColor knobDark{0x1c, 0x1e, 0x22};
inline const QColor knobMark{0xe6, 0xe9, 0xee};

// What lights around the control the keys go to.
inline const QColor keyboardFocus{120, 200, 90};

} // namespace tactavo::artwork::palette
