// What a user does to the window, as real key and mouse events, each step
// followed by the delivery of the events it queued. Shared by the GUI tests
// and the view's benchmark; none of it asserts, so it runs outside a test.
#pragma once

#include <QString>
#include <Qt>

class QComboBox;
class QWidget;

namespace gui_testing {

// A left click on the control.
void Click(QWidget* control);
// A click into the box, then the keys typed.
void Type(QWidget* box, const QString& keys);
// Typed, then left with Tab.
void Fill(QWidget* box, const QString& keys);
// Opens the list with the mouse and clicks the item in it; false when the
// list did not open or close, or the item is not the one shown after.
bool Choose(QComboBox* list, int item);
// A key pressed on whatever has the focus; false when nothing has it.
bool PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace gui_testing
