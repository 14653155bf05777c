#pragma once

#include "companions/iktilbochartservice.h"

/// Whether the spreadsheet's selection can feed a chart.
bool isQelDataSourceValid();
/// A working chart of the type, made from the selected data; null when there is none.
std::unique_ptr<IKWorkingChart> createChartFromHostData(int chartType);
/// The release function of the providers that the add-in makes itself.
void releaseDataSourceProvider(chart::transport::KChartHostDataSourceProvider *provider);
