#pragma once

class QWebEngineProfile;

namespace standin {

inline constexpr char localPageScheme[] = "personallocal";

/// Settles what the embedded browser must be told before the application object exists. Starts nothing.
void prepareBrowser();

/// The profile that all pages share, which keeps nothing on disk. The first call starts the browser.
QWebEngineProfile *browserProfile();

} // namespace standin
