#pragma once

#include "framework/Canvas.h"
#include "framework/Color.h"
#include "framework/Control.h"
#include "framework/Form.h"

#include <string>

namespace orvo::skin {

// What the control's parent paints under it, into `canvas` aligned with the control's top-left corner:
// the parent's background, its own painting and its graphic children below the control. No parent: nothing.
void DoTrans(Canvas& canvas, const Control* control);

// A one-pixel frame (and optionally a second one inside it) on the outermost pixels of the control.
void DrawControlBorder(Control* control, Color borderColor, Color innerColor, bool drawInner);

// The control no longer claims to be opaque, so what lies under it is painted first.
void SetWinControlTransparent(Control* control);

void PlaceControl(Control* control, Point point);
void PlaceControl(Control* control, const Rect& rect);

// Whether `form` counts as the application's focused form.
bool FormHasFocus(const Form* form);

bool IsHasProperty(const Component* component, const std::string& name);

// All four edges count as inside.
bool InRect(Point point, const Rect& rect);
bool InRect(int x, int y, const Rect& rect);

// The screen minus task bars.
Rect GetWorkAreaRect();

std::string PCharToStr(const char* chars);

} // namespace orvo::skin
