#pragma once

#include <QColor>

// The one colour start-up gives to the page backgrounds, boxes, buttons and captions: a pale
// yellow-green.
inline const QColor ThemeColour(219, 226, 166);
