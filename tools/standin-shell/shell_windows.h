// The window classes of the shell's layers; every message they get is answered from the layers' state.
#pragma once

#include "shell_layers.h"

// Registers "Progman", "WorkerW", "SHELLDLL_DefView" and "SysListView32" for `layers`, which must outlive
// every window of them.
bool registerShellClasses(ShellLayers& layers);
