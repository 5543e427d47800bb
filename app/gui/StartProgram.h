#pragma once
// The program's beginning. StartProgram refuses to run beside another copy,
// seeds the random draw, runs the update reminder, shows the main window and
// draws which offer label lies in front. Everything after that happens in
// the main window's handlers; its closing ends the program through
// QuitApplication.

#include <memory>

namespace yarrowby {

class Services;
class frmMain;

// The shown main window, or nullptr when another copy is running (the user
// has then been told, and the program should end).
std::unique_ptr<frmMain> StartProgram(Services& services);

// Brings one of the two offer labels to the front at random, or neither.
void CoBrand_Randomize(frmMain& window, Services& services);

} // namespace yarrowby
