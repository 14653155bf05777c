#pragma once

#include "companions/sremonitor.h"

class IKTilboAccount;
class IKTilboBase;
class IKTilboCore;
class IKTilboCoreLite;
class IKTilboNetWork;
class IKTilboResApply;
class IKTilboResNetwork;
class IKTilboSharedMemory;

// The companions' interfaces, for the UI thread. Each is null while its module is missing and is looked for again on
// the next call; once found it is cheap to ask for, so callers do not keep it.
IKTilboCore *tilboCore();
IKTilboCoreLite *tilboCoreLite();
IKTilboResNetwork *tilboResNetwork();
IKTilboResApply *tilboResApply();
IKTilboNetWork *tilboNetWork();
IKTilboSharedMemory *tilboSharedMemory();
IKTilboBase *tilboBase();

/// The lite core's account service, or null.
IKTilboAccount *tilboAccount();

/// Looks the monitoring entry up anew; null when it is missing. Any thread may call it.
SreMonitorPostFunction sreMonitorPost();
