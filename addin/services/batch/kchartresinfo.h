#pragma once

#include <QString>

/// The template that a batch applies.
struct KChartResInfo
{
    QString resType;
    QString resourcePath;
    QString id;
    bool isThemeOverride = true;
};
