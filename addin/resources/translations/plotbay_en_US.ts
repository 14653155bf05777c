<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KTilboDialogPreview</name>
    <message><source>insert chart</source><translation>Insert Chart</translation></message>
    <message><source>please login</source><translation>Sign In to Insert</translation></message>
    <message><source>collect</source><translation>Favourite</translation></message>
    <message><source>collected</source><translation>Favourited</translation></message>
</context>
<context>
    <name>KTilboOnlineGalleryView</name>
    <message><source>no resource</source><translation>No templates here yet</translation></message>
</context>
<context>
    <name>KTilboPagingGalleryView</name>
    <message><source>resources is loading...</source><translation>Loading templates...</translation></message>
    <message><source>resource loading failed, please &lt;style type='text/css'&gt;%1&lt;/style&gt;&lt;a href='#'&gt;retry&lt;/a&gt;</source><translation>Could not load more templates. &lt;style type='text/css'&gt;%1&lt;/style&gt;&lt;a href='#'&gt;Try again&lt;/a&gt;</translation></message>
    <message><source>here is the bottom, &lt;style type='text/css'&gt;%1&lt;/style&gt;&lt;a href='#'&gt;go task pane to check more&lt;/a&gt;</source><translation>That is all. &lt;style type='text/css'&gt;%1&lt;/style&gt;&lt;a href='#'&gt;Find more in the task pane&lt;/a&gt;</translation></message>
    <message><source>here is the bottom</source><translation>That is all.</translation></message>
</context>
<context>
    <name>KTilboUserInfoWidget</name>
    <message><source>please login</source><translation>Sign In</translation></message>
</context>
<context>
    <name>KTilboUserInfoWidgetLegacy</name>
    <message><source>pleaselogin</source><translation>Sign In</translation></message>
</context>
<context>
    <name>KxChartDlgOnlineChartCommand</name>
    <message><source>open taskpane</source><translation>Open in Task Pane</translation></message>
    <message><source>feedback</source><translation>Feedback</translation></message>
</context>
<context>
    <name>KxChartEnumEventDelegate</name>
    <message><source>ChartEnum</source><translation>Batch Beautification</translation></message>
    <message numerus="yes"><source>Successfully beautified %n charts</source><translation><numerusform>Successfully beautified %n chart</numerusform><numerusform>Successfully beautified %n charts</numerusform></translation></message>
</context>
<context>
    <name>KxChartGalleryView</name>
    <message><source>no resource</source><translation>No templates here yet</translation></message>
    <message><source>download failed</source><translation>Download failed</translation></message>
    <message><source>apply failed</source><translation>Could not apply the template</translation></message>
    <message><source>collect succeed</source><translation>Added to favourites</translation></message>
    <message><source>collect failed</source><translation>Could not add to favourites</translation></message>
    <message><source>check collection</source><translation>View Favourites</translation></message>
    <message><source>Vip</source><translation>VIP</translation></message>
</context>
<context>
    <name>KxChartOperationWidget</name>
    <message><source>custom map</source><translation>Custom Map</translation></message>
</context>
<context>
    <name>KxOnlineChartGalleryCommand</name>
    <message><source>chart</source><translation>Chart</translation></message>
    <message><source>clustered-column</source><translation>Clustered Column</translation></message>
    <message><source>stacked-column</source><translation>Stacked Column</translation></message>
    <message><source>percent-stacked-column</source><translation>100% Stacked Column</translation></message>
    <message><source>normal-line</source><translation>Line</translation></message>
    <message><source>stacked-line</source><translation>Stacked Line</translation></message>
    <message><source>percent-stacked-line</source><translation>100% Stacked Line</translation></message>
    <message><source>line-with-markers</source><translation>Line with Markers</translation></message>
    <message><source>stacked-line-with-marker</source><translation>Stacked Line with Markers</translation></message>
    <message><source>percent-stacked-line-with-markers</source><translation>100% Stacked Line with Markers</translation></message>
    <message><source>normal-pie</source><translation>Pie</translation></message>
    <message><source>3d-pie</source><translation>3-D Pie</translation></message>
    <message><source>pie-of-pie</source><translation>Pie of Pie</translation></message>
    <message><source>bar-of-pie</source><translation>Bar of Pie</translation></message>
    <message><source>doughnut</source><translation>Doughnut</translation></message>
    <message><source>clustered-bar</source><translation>Clustered Bar</translation></message>
    <message><source>stacked-bar</source><translation>Stacked Bar</translation></message>
    <message><source>percent-stacked-bar</source><translation>100% Stacked Bar</translation></message>
    <message><source>normal-area</source><translation>Area</translation></message>
    <message><source>stacked-area</source><translation>Stacked Area</translation></message>
    <message><source>percent-stacked-area</source><translation>100% Stacked Area</translation></message>
    <message><source>normal-scatter</source><translation>Scatter</translation></message>
    <message><source>scatter-with-smooth-lines-and-markers</source><translation>Scatter with Smooth Lines and Markers</translation></message>
    <message><source>scatter-with-smooth-lines</source><translation>Scatter with Smooth Lines</translation></message>
    <message><source>scatter-with-straight-lines-and-markers</source><translation>Scatter with Straight Lines and Markers</translation></message>
    <message><source>scatter-with-straight-lines</source><translation>Scatter with Straight Lines</translation></message>
    <message><source>bubble</source><translation>Bubble</translation></message>
    <message><source>3dbubble</source><translation>3-D Bubble</translation></message>
    <message><source>high-low-close</source><translation>High-Low-Close</translation></message>
    <message><source>open-high-low-close</source><translation>Open-High-Low-Close</translation></message>
    <message><source>volume-high-low-close</source><translation>Volume-High-Low-Close</translation></message>
    <message><source>volume-open-high-low-close</source><translation>Volume-Open-High-Low-Close</translation></message>
    <message><source>normal-radar</source><translation>Radar</translation></message>
    <message><source>radar-with-markers</source><translation>Radar with Markers</translation></message>
    <message><source>filled-radar</source><translation>Filled Radar</translation></message>
    <message><source>clustered-column-chart-line-chart</source><translation>Clustered Column - Line</translation></message>
    <message><source>clustered-column-chart-line-chart2</source><translation>Clustered Column - Line on Secondary Axis</translation></message>
    <message><source>stacked-area-clustered-column</source><translation>Stacked Area - Clustered Column</translation></message>
    <message><source>custom-combination</source><translation>Custom Combination</translation></message>
    <message><source>onlinechart</source><translation>Online Chart</translation></message>
    <message><source>treemap</source><translation>Treemap</translation></message>
    <message><source>sunburst</source><translation>Sunburst</translation></message>
    <message><source>histogram</source><translation>Histogram</translation></message>
    <message><source>pareto</source><translation>Pareto</translation></message>
    <message><source>boxwhisker</source><translation>Box and Whisker</translation></message>
    <message><source>waterfall</source><translation>Waterfall</translation></message>
    <message><source>funnel</source><translation>Funnel</translation></message>
</context>
<context>
    <name>KxOnlineChartStyleControll</name>
    <message><source>ApplyOnlineChart</source><translation>Apply Online Chart</translation></message>
    <message><source>ApplyChartTheme</source><translation>Apply Chart Theme</translation></message>
</context>
<context>
    <name>KxSceneNavigateCommand</name>
    <message><source>type</source><translation>Type</translation></message>
    <message><source>scene</source><translation>Scene</translation></message>
    <message><source>To provide more chart types, the "Dynamic Chart" entry has been moved to "Insert - Dynamic Chart"</source><translation>Dynamic charts have moved to "Insert - Dynamic Chart"</translation></message>
    <message><source>The "Data Dashboard" entry has been moved to "Insert - More Templates - Template Center"</source><translation>Data dashboards have moved to "Insert - More Templates"</translation></message>
</context>
<context>
    <name>PlotbayTypeQuickCommand</name>
    <message><source>column</source><translation>Column</translation></message>
    <message><source>line</source><translation>Line</translation></message>
    <message><source>pie</source><translation>Pie</translation></message>
    <message><source>bar</source><translation>Bar</translation></message>
    <message><source>area</source><translation>Area</translation></message>
    <message><source>scatter</source><translation>Scatter</translation></message>
    <message><source>bubble</source><translation>Bubble</translation></message>
    <message><source>stock</source><translation>Stock</translation></message>
    <message><source>radar</source><translation>Radar</translation></message>
    <message><source>combo</source><translation>Combo</translation></message>
    <message><source>doughnut</source><translation>Doughnut</translation></message>
</context>
</TS>
