<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KxOnlineChartStyleControll</name>
    <message><source>ApplyOnlineChart</source><translation>Apply Online Chart</translation></message>
    <message><source>ApplyChartTheme</source><translation>Apply Chart Theme</translation></message>
</context>
</TS>
