#pragma once

#include <QString>

/// The add-in's name as a plug-in, a translation and a log category.
inline constexpr char PluginName[] = "plotbay";

bool isQelApp();
bool isVyxApp();
bool isOrvApp();

/// The base address of a service; empty when the host does not know it.
QString domainUrl(const QString &key);
QString feedbackUrl(const QString &productName);
