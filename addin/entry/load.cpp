#include "entry/addinmodule.h"

// Constructed when the host loads the library, destroyed when it unloads it.
static const AddInModule module;
