/*
 * Typed options with defaults for the progress-bar service, turned by toMap() into the
 * string-keyed map that the service takes. A caller sets just the fields that differ.
 */
#pragma once

#include <QVariantMap>
#include <QWidget>

/// What the chart core's progress-bar service is told of a new bar.
struct KxProgressBarCreateOptions
{
    QWidget *parentWidget = nullptr;
    QWidget *hostWidget = nullptr;
    bool transmitToHost = false;
    int defaultWidth = 320;
    QString defaultText;
    // toMap() clamps it to between 0 and 1, so 1.3 is sent as 1.0.
    double yposRatio = 0.8;
    QString defaultState = "Applying";
    int offsetY = 24;
    bool useYposRatio = true;
    bool needChange = false;
    QString shakeToastOnFinished;

    QVariantMap toMap() const
    {
        // A widget pointer has to be wrapped by fromValue(), while the plain values convert to
        // QVariant by themselves.
        return {{"parentWidget", QVariant::fromValue(parentWidget)},
                {"hostWidget", QVariant::fromValue(hostWidget)},
                {"transmitToHost", transmitToHost},
                {"defaultWidth", defaultWidth},
                {"defaultText", defaultText},
                {"yposRatio", qBound(0.0, yposRatio, 1.0)},
                {"defaultState", defaultState},
                {"offsetY", offsetY},
                {"useYposRatio", useYposRatio},
                {"needChange", needChange},
                {"shakeToastOnFinished", shakeToastOnFinished}};
    }
};

/// What it is told when a bar changes.
struct KxProgressBarUpdateOptions
{
    QString targetState;
    int targetWidth = 0;
    QString mainText;
    bool needAnimation = false;
    bool needHideRetryBtn = false;

    QVariantMap toMap() const
    {
        // Every field is sent, set or not: an update that leaves mainText alone still carries an
        // empty one.
        return {{"targetState", targetState},
                {"targetWidth", targetWidth},
                {"mainText", mainText},
                {"needAnimation", needAnimation},
                {"needHideRetryBtn", needHideRetryBtn}};
    }
};
