#pragma once
// Ends the program at once: every other window still open is closed (its
// close handler runs), then the event loop is told to end.

class QWidget;

namespace yarrowby {

// `closing` is the window whose closing called this; it is not closed again.
void QuitApplication(QWidget* closing = nullptr);

} // namespace yarrowby
