#pragma once
// Runs the game on a backend as the command line asks: sets up data, clock and seed,
// loads the first scene, plays the script or the autopilot, stops on time, frames or
// quit, and writes the dump, trace and screenshots. Returns the process exit status.
#include "app/CommandLine.h"

class Backend;

// Exit statuses: 0 fine, 2 bad input, 3 a scripted click found no button.
int RunGame(const Options& options, Backend& backend);
