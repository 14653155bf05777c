#pragma once

/// Installs the add-in's translation and the icon package of each interface language.
void installTranslationAndIcons();
void uninstallTranslationAndIcons();
