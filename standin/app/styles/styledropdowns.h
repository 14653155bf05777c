#pragma once

class QWidget;

namespace standin {

class MainWindow;

// The window's commands for the built-in styles, by the names under which add-ins look for them.
constexpr char RibbonStylesCommand[] = "LocalChartStyles";
constexpr char QuickBarLocalStylesCommand[] = "LocalChartStyles_QuickBar";
constexpr char QuickBarStylesCommand[] = "QuickBar_ChangeChartStyles";

void addStyleCommands(MainWindow *window);

// The contents of the two style drop-downs: the built-in styles above the add-in's.
QWidget *createRibbonStyles(MainWindow *window, QWidget *popup);
QWidget *createQuickBarStyles(MainWindow *window, QWidget *popup);

} // namespace standin
