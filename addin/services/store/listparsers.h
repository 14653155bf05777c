#pragma once

#include "services/store/krecommendinfo.h"

#include <QByteArray>
#include <QList>

// Both append to out, and answer whether the reply is acceptable. A rejected reply changes nothing.

bool parseChartList(const QString &chartType, QString recommendId, const QByteArray &reply, QList<KRecommendInfo> &out,
                    int &total);
bool parseChartStyleRecommend(const QString &chartType, const QByteArray &reply, QList<KRecommendInfo> &out);
