#pragma once

#include <QString>

/// One template of the store, or one of the host's built-in style presets.
struct KRecommendInfo
{
    enum Type { Chart = 1, DynamicChart = 2, WebChart = 4 };
    /// The subKind of a dynamic chart that is a map.
    static constexpr int mapSubKind = 9001;

    QString id;
    QString chartType; ///< The key that the list was asked for.
    QString uuid;
    QString name;
    int type = Chart;
    int fileType = 1;
    int presetStyle = 0;          ///< Style number of a built-in preset.
    bool isStoreTemplate = false; ///< For members only.
    bool collected = false;
    QString policy;
    QString ruleList; ///< What a dynamic chart demands of its data.
    QString demoDataUrl;
    QString thumbUrl;
    QString bigThumbUrl;
    QString gifUrl;
    QString bigGifUrl;
    QString mobanType;
    QString authorId;
    QString chartTypeTag;     ///< The chart type that the template's tags name.
    bool zoneDefault = false; ///< Stands for a built-in preset.
    QString downloadKey;
    QString mkKey;
    QString materialName;
    int subKind = 0;
    int rid = 0;
    QString recommendId; ///< Id of the request that produced the list.
    QString localPath;   ///< The template's file, once downloaded.
};
