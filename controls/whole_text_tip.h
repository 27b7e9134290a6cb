#pragma once
// Outputs that may show only part of their text: a one-line edit or label whose text is wider
// than its room shows the whole text as its tooltip, and only then. Whether it is clipped is
// asked at the moment the tooltip is due, so the tooltip follows the text, the control's size
// (the window resized) and its font (a larger or scaled font). A memo does the same per line
// (controls/memo.h).

#include <QString>

class QLabel;
class QLineEdit;

namespace quillory::controls {

// The width an edit has for its text: inside its frame, its text margins and its own gap.
int TextRoom(const QLineEdit& edit);

// The text the control shows when part of it is cut off, else an empty text.
QString ClippedText(const QLineEdit& edit);
QString ClippedText(const QLabel& label);

// From now on a tooltip due over the control shows ClippedText, when there is one.
void ShowWholeTextWhenClipped(QLineEdit* edit);
void ShowWholeTextWhenClipped(QLabel* label);

}  // namespace quillory::controls
